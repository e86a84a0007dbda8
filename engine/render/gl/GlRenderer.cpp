#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/pictures/PictureDecoder.h"
#include "engine/render/PrimitiveMeshes.h"

namespace cradle {

namespace {

constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec2 uUvOffset;
out vec3 vNormal;
out vec2 vUv;
void main() {
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
  vNormal = uNormalMatrix * aNormal;
  // Pictures are stored from the top row; v runs up from the bottom.
  vec2 uv = aUv + uUvOffset;
  vUv = vec2(uv.x, 1.0 - uv.y);
}
)";

constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 ambient = mix(vec3(0.40, 0.38, 0.36), vec3(0.58, 0.60, 0.64), n.y * 0.5 + 0.5);
  vec4 base = uColor * texture(uTexture, vUv);
  outColor = vec4(base.rgb * (ambient + uLightColor * diffuse), base.a);
}
)";

constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform vec4 uBox;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  vec2 p = uBox.xy + aCorner * uBox.zw;
  gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = vec2(aCorner.x, 1.0 - aCorner.y);
}
)";

constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = uColor * texture(uTexture, vUv); }
)";

int lineAlignOf(TextAlignment alignment) {
  return static_cast<int>(alignment) % 3;
}

// A white disc with a soft one-pixel edge.
std::vector<std::uint8_t> circlePixels(int size) {
  std::vector<std::uint8_t> out(static_cast<size_t>(size * size) * 4, 255);
  const float r = size / 2.f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      out[static_cast<size_t>(y * size + x) * 4 + 3] =
          static_cast<std::uint8_t>(std::clamp(r - d, 0.f, 1.f) * 255);
    }
  return out;
}

}  // namespace

GlRenderer::GlRenderer(std::filesystem::path assetDir, Log& log)
    : assetDir_(std::move(assetDir)),
      log_(log),
      textCache_([](const TextImage& image) { glDeleteTextures(1, &image.texture); }) {}

GlRenderer::~GlRenderer() {
  for (Mesh& mesh : meshes_) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ebo);
  }
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteBuffers(1, &quadVbo_);
  glDeleteTextures(1, &white_);
  for (auto& [name, texture] : textures_)
    if (texture) glDeleteTextures(1, &texture);
}

std::string GlRenderer::init() {
  if (std::string error = meshProgram_.build(kMeshVertex, kMeshFragment); !error.empty())
    return error;
  if (std::string error = uiProgram_.build(kUiVertex, kUiFragment); !error.empty()) return error;
  meshUniforms_ = {meshProgram_.uniform("uViewProjection"), meshProgram_.uniform("uModel"),
                   meshProgram_.uniform("uNormalMatrix"),   meshProgram_.uniform("uUvOffset"),
                   meshProgram_.uniform("uColor"),          meshProgram_.uniform("uLightDirection"),
                   meshProgram_.uniform("uLightColor")};
  uiUniforms_ = {uiProgram_.uniform("uBox"), uiProgram_.uniform("uScreen"),
                 uiProgram_.uniform("uColor")};

  for (int kind = 0; kind < static_cast<int>(meshes_.size()); ++kind) {
    const MeshData data = makePrimitiveMesh(static_cast<PrimitiveMesh>(kind));
    Mesh& mesh = meshes_[static_cast<size_t>(kind)];
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glGenBuffers(1, &mesh.ebo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, u)));
    mesh.indexCount = static_cast<int>(data.indices.size());
  }

  const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadVbo_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = upload(1, 1, white);

  const std::string font = findInterfaceFont();
  std::string error =
      font.empty() ? std::string("no CJK font installed (fonts-wqy-microhei)") : text_.open(font);
  if (!error.empty())
    log_.error("window: " + error + "; texts are not drawn");
  else
    textReady_ = true;
  return {};
}

unsigned GlRenderer::upload(int width, int height, const std::uint8_t* rgba) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return texture;
}

unsigned GlRenderer::namedTexture(const std::string& name) {
  if (name.empty()) return white_;
  if (auto it = textures_.find(name); it != textures_.end())
    return it->second ? it->second : white_;
  if (name == kCircleSprite) {
    const std::vector<std::uint8_t> disc = circlePixels(64);
    return textures_.emplace(name, upload(64, 64, disc.data())).first->second;
  }
  const std::filesystem::path path = assetDir_ / "textures" / (name + ".png");
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  unsigned texture = 0;
  if (!in.is_open()) {
    log_.error("window: texture '" + name + "': cannot read " + path.string());
  } else {
    PictureResult picture = decodePicture(bytes, name, PictureLimits{});
    if (picture.ok())
      texture =
          upload(picture.texture->width, picture.texture->height, picture.texture->pixels.data());
    else
      log_.error("window: texture '" + name + "' (" + path.string() + "): " + picture.reason);
  }
  textures_.emplace(name, texture);
  return texture ? texture : white_;
}

void GlRenderer::drawFrame(const SceneView& scene, const std::vector<UiDraw>& ui, int width,
                           int height) {
  width_ = width;
  height_ = height;
  glViewport(0, 0, width, height);
  glClearColor(0.55f, 0.70f, 0.85f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glActiveTexture(GL_TEXTURE0);
  if (scene.viewProjection) drawScene(scene);
  drawUi(ui);
  textCache_.endFrame();
}

void GlRenderer::drawScene(const SceneView& scene) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glUseProgram(meshProgram_.id());
  glUniformMatrix4fv(meshUniforms_.viewProjection, 1, GL_FALSE, scene.viewProjection->m.data());
  const Vec3 d = scene.light.direction;
  glUniform3f(meshUniforms_.lightDirection, d.x, d.y, d.z);
  const float i = scene.light.intensity;
  glUniform3f(meshUniforms_.lightColor, scene.light.color.r * i, scene.light.color.g * i,
              scene.light.color.b * i);
  // Opaque first; see-through afterwards, over them, without hiding one another.
  for (const MeshDraw& draw : scene.meshes)
    if (draw.color.a >= 1) drawMesh(draw);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const MeshDraw& draw : scene.meshes)
    if (draw.color.a < 1) drawMesh(draw);
  glDepthMask(GL_TRUE);
}

void GlRenderer::drawMesh(const MeshDraw& draw) {
  const Mesh& mesh = meshes_[static_cast<size_t>(draw.mesh)];
  glUniformMatrix4fv(meshUniforms_.model, 1, GL_FALSE, draw.model.m.data());
  glUniformMatrix3fv(meshUniforms_.normalMatrix, 1, GL_FALSE, normalMatrix(draw.model).data());
  glUniform2f(meshUniforms_.uvOffset, draw.textureOffset.x, draw.textureOffset.y);
  glUniform4f(meshUniforms_.color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
  glBindTexture(GL_TEXTURE_2D, namedTexture(draw.texture));
  glBindVertexArray(mesh.vao);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::drawUi(const std::vector<UiDraw>& ui) {
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(uiProgram_.id());
  glUniform2f(uiUniforms_.screen, static_cast<float>(width_), static_cast<float>(height_));
  glBindVertexArray(quadVao_);
  for (const UiDraw& draw : ui) {
    if (draw.kind == UiDrawKind::Text)
      drawText(draw);
    else
      drawQuad(draw.box, draw.color, namedTexture(draw.sprite.name));
  }
}

void GlRenderer::drawQuad(const UiBox& box, const Rgba& color, unsigned texture) {
  glUniform4f(uiUniforms_.box, box.x, box.y, box.w, box.h);
  glUniform4f(uiUniforms_.color, color.r, color.g, color.b, color.a);
  glBindTexture(GL_TEXTURE_2D, texture);
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

void GlRenderer::drawText(const UiDraw& draw) {
  if (!textReady_) return;
  TextKey key{draw.text, draw.pixelSize, static_cast<int>(draw.box.w + 0.5f),
              lineAlignOf(draw.alignment)};
  const TextImage* image = textCache_.find(key);
  if (!image) {
    TextRaster raster = text_.render(key);
    TextImage made{
        raster.rgba.empty() ? 0 : upload(raster.width, raster.height, raster.rgba.data()),
        raster.width, raster.height};
    image = &textCache_.insert(std::move(key), made);
  }
  if (!image->texture) return;
  drawQuad(placeText(draw.box, image->width, image->height, draw.alignment), draw.color,
           image->texture);
}

FramePixels GlRenderer::readFrame() {
  FramePixels frame{width_, height_, {}};
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<size_t>(height_));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  frame.rgba.resize(bottomUp.size());
  for (int y = 0; y < height_; ++y)
    std::copy_n(bottomUp.data() + static_cast<size_t>(height_ - 1 - y) * row, row,
                frame.rgba.data() + static_cast<size_t>(y) * row);
  // Blending leaves the drawable's alpha below 1 under see-through panels; a screenshot
  // shows what the screen shows.
  for (size_t i = 3; i < frame.rgba.size(); i += 4)
    frame.rgba[i] = 255;
  return frame;
}

}  // namespace cradle
