#pragma once
// The OpenGL 3.3 renderer: the scene (GlSceneRenderer) under the interface, drawn in
// screen pixels with SDL_ttf text. The scene is drawn offscreen at kSceneScale of the
// window's resolution (a software rasteriser's time goes on shading pixels) and put on the
// window as one plain textured quad; the interface and its text go on at full resolution.
// Boxes with a corner radius are drawn rounded (plain ones from a cached mask, ones with a
// picture by a shader); light texts get a soft shadow so they read over the scene. Sprite and
// texture names starting with '@' are the renderer's own pictures (ProceduralTextures.h).
// Needs a current OpenGL context for its whole life.

#include <filesystem>
#include <string>

#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/RoundedMask.h"
#include "engine/render/TextCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderTarget.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/gl/TtfText.h"

namespace cradle {

class Log;

class GlRenderer final : public Renderer {
 public:
  static constexpr float kSceneScale = 0.5f;

  GlRenderer(std::filesystem::path assetDir, Log& log);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Builds shaders and opens the font; an error means nothing can be drawn. A missing
  // font is logged and only leaves the texts out.
  std::string init();

  void drawScene(const SceneView& scene, int width, int height) override;
  void drawInterface(const std::vector<UiDraw>& ui) override;
  FramePixels readFrame() override;
  // The scene's triangles in the last frame (GlSceneRenderer::triangles), 0 without a scene.
  long long sceneTriangles() const { return sceneTriangles_; }

 private:
  // A program for screen boxes and its uniform locations, looked up once.
  struct UiProgram {
    GlProgram program;
    struct {
      int box, screen, uvRect, color, radius;
    } u{};
  };

  void use(const UiProgram& program);
  void drawUi(const std::vector<UiDraw>& ui);
  // With `program` in use; `uvRect` as the vertex shader's uUvRect.
  void drawQuad(const UiProgram& program, const UiBox& box, const Rgba& color, unsigned texture,
                const float* uvRect, float radius = 0);
  void drawText(const UiDraw& draw);
  // The texture of a plain rounded box's mask (RoundedMask.h), made on first use.
  unsigned maskFor(const UiBox& box, float radius);

  Log& log_;
  GlTextures textures_;
  GlSceneRenderer scene_;
  GlRenderTarget sceneTarget_;
  UiProgram plain_, rounded_, picture_;
  unsigned quadVao_ = 0, quadVbo_ = 0;
  TtfText text_;
  bool textReady_ = false;
  TextCache textCache_;
  PictureCache<MaskKey> masks_;
  int width_ = 0, height_ = 0;
  bool targetRefused_ = false;
  long long sceneTriangles_ = 0;
  bool sceneDrawn_ = false;  // by the last drawScene
};

}  // namespace cradle
