#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace cradle {

namespace {

// A box in screen pixels; `uUvRect` places the texture on it (origin and extent), so
// pictures stored from the top row and framebuffers stored from the bottom both stand up.
constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform vec4 uBox;
uniform vec2 uScreen;
uniform vec4 uUvRect;
out vec2 vUv;
out vec2 vPixel;
void main() {
  vec2 p = uBox.xy + aCorner * uBox.zw;
  gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = uUvRect.xy + aCorner * uUvRect.zw;
  vPixel = aCorner * uBox.zw;
}
)";

// Nothing but a texture times a colour: a software rasteriser recognises this and draws
// the quad as a plain copy or blend of texels, many times faster than a shader.
constexpr const char* kPlainFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = uColor * texture(uTexture, vUv); }
)";

// The texture alone, for the scene's picture: it covers every pixel of the window, and
// llvmpipe spends about a tenth less on it than on a texture times a colour.
constexpr const char* kPictureFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv); }
)";

// A rounded box keeps the pixels within `uRadius` of its inner rectangle, with a one-pixel
// soft edge.
constexpr const char* kRoundedFragment = R"(#version 330 core
in vec2 vUv;
in vec2 vPixel;
uniform vec4 uBox;
uniform vec4 uColor;
uniform float uRadius;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  vec4 c = uColor * texture(uTexture, vUv);
  vec2 halfSize = uBox.zw * 0.5;
  vec2 q = abs(vPixel - halfSize) - (halfSize - vec2(uRadius));
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
  c.a *= clamp(0.5 - d, 0.0, 1.0);
  outColor = c;
}
)";

constexpr float kPictureUv[4] = {0, 1, 1, -1};
constexpr float kFramebufferUv[4] = {0, 0, 1, 1};

int lineAlignOf(TextAlignment alignment) {
  return static_cast<int>(alignment) % 3;
}

bool isLight(const Rgba& c) {
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.6f;
}

}  // namespace

GlRenderer::GlRenderer(std::filesystem::path assetDir, Log& log)
    : log_(log),
      textures_(std::move(assetDir), log),
      scene_(textures_),
      textCache_([](const TextImage& image) { glDeleteTextures(1, &image.texture); }),
      masks_([](const CachedPicture& mask) { glDeleteTextures(1, &mask.texture); }) {}

GlRenderer::~GlRenderer() {
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteBuffers(1, &quadVbo_);
}

std::string GlRenderer::init() {
  if (std::string error = scene_.init(); !error.empty()) return error;
  const std::pair<UiProgram*, const char*> programs[] = {
      {&plain_, kPlainFragment}, {&rounded_, kRoundedFragment}, {&picture_, kPictureFragment}};
  for (const auto& [program, fragment] : programs) {
    if (std::string error = program->program.build(kUiVertex, fragment); !error.empty())
      return error;
    const GlProgram& p = program->program;
    program->u = {p.uniform("uBox"), p.uniform("uScreen"), p.uniform("uUvRect"),
                  p.uniform("uColor"), p.uniform("uRadius")};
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

  const std::string font = findInterfaceFont();
  std::string error =
      font.empty() ? std::string("no CJK font installed (fonts-wqy-microhei)") : text_.open(font);
  if (!error.empty())
    log_.error("window: " + error + "; texts are not drawn");
  else
    textReady_ = true;
  return {};
}

void GlRenderer::drawScene(const SceneView& scene, int width, int height) {
  width_ = width;
  height_ = height;
  glClearColor(0.93f, 0.87f, 0.8f, 1);
  glActiveTexture(GL_TEXTURE0);
  const int sceneW = std::max(1, static_cast<int>(std::lround(width * kSceneScale)));
  const int sceneH = std::max(1, static_cast<int>(std::lround(height * kSceneScale)));
  const bool drawScene = scene.viewProjection && sceneTarget_.bind(sceneW, sceneH);
  if (scene.viewProjection && !drawScene && !targetRefused_) {
    // The window has no depth buffer of its own, so the scene cannot go there instead.
    log_.error("window: the driver refused the scene's offscreen picture; the scene is not drawn");
    targetRefused_ = true;
  }
  sceneTriangles_ = 0;
  sceneDrawn_ = drawScene;
  if (drawScene) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_.draw(scene, sceneW, sceneH);
    sceneTriangles_ = scene_.triangles();
    glFlush();  // the driver's threads start on it now
  }
}

void GlRenderer::drawInterface(const std::vector<UiDraw>& ui) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(quadVao_);
  if (sceneDrawn_) {
    // Covers the whole window, so the window is not cleared first.
    glDisable(GL_BLEND);
    use(picture_);
    drawQuad(picture_, {0, 0, static_cast<float>(width_), static_cast<float>(height_)},
             {1, 1, 1, 1}, sceneTarget_.colorTexture(), kFramebufferUv);
  } else {
    glClear(GL_COLOR_BUFFER_BIT);
  }
  drawUi(ui);
  textCache_.endFrame();
  masks_.endFrame();
}

void GlRenderer::use(const UiProgram& program) {
  glUseProgram(program.program.id());
  glUniform2f(program.u.screen, static_cast<float>(width_), static_cast<float>(height_));
}

void GlRenderer::drawUi(const std::vector<UiDraw>& ui) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const UiProgram* current = nullptr;
  for (const UiDraw& draw : ui) {
    const float radius = draw.kind == UiDrawKind::Text
                             ? 0
                             : std::min(draw.cornerRadius, std::min(draw.box.w, draw.box.h) / 2);
    // A plain rounded box is drawn from its mask; one with a picture needs the shader.
    const bool masked = radius > 0 && draw.kind != UiDrawKind::Text && draw.sprite.name.empty();
    const UiProgram& wanted = radius > 0 && !masked ? rounded_ : plain_;
    if (current != &wanted) use(*(current = &wanted));
    if (draw.kind == UiDrawKind::Text)
      drawText(draw);
    else if (masked)
      drawQuad(plain_, draw.box, draw.color, maskFor(draw.box, radius), kPictureUv);
    else
      drawQuad(wanted, draw.box, draw.color, textures_.get(draw.sprite.name), kPictureUv, radius);
  }
}

unsigned GlRenderer::maskFor(const UiBox& box, float radius) {
  const MaskKey key{static_cast<int>(std::lround(box.w)), static_cast<int>(std::lround(box.h)),
                    static_cast<int>(std::lround(radius))};
  if (const CachedPicture* mask = masks_.find(key)) return mask->texture;
  const std::vector<std::uint8_t> rgba = roundedMask(key);
  const unsigned texture =
      rgba.empty() ? 0 : GlTextures::upload(key.width, key.height, rgba.data(), false);
  return masks_.insert(key, {texture, key.width, key.height}).texture;
}

void GlRenderer::drawQuad(const UiProgram& program, const UiBox& box, const Rgba& color,
                          unsigned texture, const float* uvRect, float radius) {
  glUniform4f(program.u.box, box.x, box.y, box.w, box.h);
  glUniform4fv(program.u.uvRect, 1, uvRect);
  glUniform4f(program.u.color, color.r, color.g, color.b, color.a);
  if (radius > 0) glUniform1f(program.u.radius, radius);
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
    TextImage made{raster.rgba.empty()
                       ? 0
                       : GlTextures::upload(raster.width, raster.height, raster.rgba.data(), false),
                   raster.width, raster.height};
    image = &textCache_.insert(std::move(key), made);
  }
  if (!image->texture) return;
  const UiBox at = placeText(draw.box, image->width, image->height, draw.alignment);
  if (isLight(draw.color)) {
    const float drop = std::max(1.f, std::round(draw.pixelSize / 18.f));
    drawQuad(plain_, {at.x + drop * 0.5f, at.y - drop, at.w, at.h},
             {0.2f, 0.12f, 0.1f, 0.45f * draw.color.a}, image->texture, kPictureUv);
  }
  drawQuad(plain_, at, draw.color, image->texture, kPictureUv);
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
