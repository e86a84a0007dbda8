#pragma once
// A linked OpenGL shader program made from vertex and fragment source.

#include <string>

namespace cradle {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Returns the compiler's or linker's complaint, empty on success.
  std::string build(const char* vertexSource, const char* fragmentSource);
  unsigned id() const { return program_; }
  int uniform(const char* name) const;

 private:
  unsigned program_ = 0;
};

}  // namespace cradle
