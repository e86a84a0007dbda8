/*
 * Compiles a vertex and a fragment shader and links them into one program. An empty string means
 * success at each stage, so build goes on only while the error is still empty.
 */
#include "engine/render/gl/GlProgram.h"

#include <epoxy/gl.h>

namespace cradle {

namespace {

std::string compile(GLenum kind, const char* source, GLuint& shader) {
  shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return {};
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  // The prefix keeps the error non-empty even when the driver's log is empty.
  return std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

std::string GlProgram::build(const char* vertexSource, const char* fragmentSource) {
  GLuint vertex = 0, fragment = 0;
  std::string error = compile(GL_VERTEX_SHADER, vertexSource, vertex);
  if (error.empty()) error = compile(GL_FRAGMENT_SHADER, fragmentSource, fragment);
  if (error.empty()) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetProgramInfoLog(program_, sizeof log, nullptr, log);
      error = std::string("link: ") + log;
    }
  }
  // Reached on success and failure alike: GL ignores a zero name, and shaders attached to the
  // program live on until it is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  return error;
}

// Gives -1 for a name the linked program does not use; the glUniform calls silently ignore that
// location.
int GlProgram::uniform(const char* name) const {
  return glGetUniformLocation(program_, name);
}

}  // namespace cradle
