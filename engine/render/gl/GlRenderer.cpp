#include "engine/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace cradle {

namespace {

constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
uniform vec4 uBox;
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vPixel;
void main() {
  vec2 p = uBox.xy + aCorner * uBox.zw;
  gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = vec2(aCorner.x, 1.0 - aCorner.y);
  vPixel = aCorner * uBox.zw;
}
)";

// A rounded box keeps the pixels within `uRadius` of its inner rectangle, with a one-pixel
// soft edge.
constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec2 vPixel;
uniform vec4 uBox;
uniform vec4 uColor;
uniform float uRadius;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  vec4 c = uColor * texture(uTexture, vUv);
  if (uRadius > 0.0) {
    vec2 halfSize = uBox.zw * 0.5;
    vec2 q = abs(vPixel - halfSize) - (halfSize - vec2(uRadius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
  }
  outColor = c;
}
)";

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
      textCache_([](const TextImage& image) { glDeleteTextures(1, &image.texture); }) {}

GlRenderer::~GlRenderer() {
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteBuffers(1, &quadVbo_);
}

std::string GlRenderer::init() {
  if (std::string error = scene_.init(); !error.empty()) return error;
  if (std::string error = uiProgram_.build(kUiVertex, kUiFragment); !error.empty()) return error;
  uiUniforms_ = {uiProgram_.uniform("uBox"), uiProgram_.uniform("uScreen"),
                 uiProgram_.uniform("uColor"), uiProgram_.uniform("uRadius")};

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

void GlRenderer::drawFrame(const SceneView& scene, const std::vector<UiDraw>& ui, int width,
                           int height) {
  width_ = width;
  height_ = height;
  glClearColor(0.93f, 0.87f, 0.8f, 1);
  glActiveTexture(GL_TEXTURE0);
  const int sceneW = std::max(1, static_cast<int>(std::lround(width * kSceneScale)));
  const int sceneH = std::max(1, static_cast<int>(std::lround(height * kSceneScale)));
  if (scene.viewProjection && sceneTarget_.bind(sceneW, sceneH)) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_.draw(scene, sceneW, sceneH);
    sceneTarget_.present(width, height);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without an offscreen target the scene goes straight to the window.
    if (scene.viewProjection) scene_.draw(scene, width, height);
  }
  drawUi(ui);
  textCache_.endFrame();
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
      drawQuad(draw.box, draw.color, textures_.get(draw.sprite.name), draw.cornerRadius);
  }
}

void GlRenderer::drawQuad(const UiBox& box, const Rgba& color, unsigned texture, float radius) {
  glUniform4f(uiUniforms_.box, box.x, box.y, box.w, box.h);
  glUniform4f(uiUniforms_.color, color.r, color.g, color.b, color.a);
  glUniform1f(uiUniforms_.radius, std::min(radius, std::min(box.w, box.h) / 2));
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
    drawQuad({at.x + drop * 0.5f, at.y - drop, at.w, at.h},
             {0.2f, 0.12f, 0.1f, 0.45f * draw.color.a}, image->texture);
  }
  drawQuad(at, draw.color, image->texture);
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
