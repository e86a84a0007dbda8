#pragma once
// The OpenGL 3.3 renderer: flat-shaded primitives lit by the scene's directional light
// and a sky/ground ambient, textured from <assetDir>/textures/NAME.png with the renderer's
// texture offset, and the interface drawn over them in screen pixels with SDL_ttf text.
// Sprite names starting with '@' are the renderer's own pictures (kCircleSprite).
// Needs a current OpenGL context for its whole life.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/TtfText.h"

namespace cradle {

class Log;

inline constexpr const char* kCircleSprite = "@circle";

class GlRenderer final : public Renderer {
 public:
  GlRenderer(std::filesystem::path assetDir, Log& log);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Builds shaders and meshes and opens the font; an error means nothing can be drawn.
  // A missing font is logged and only leaves the texts out.
  std::string init();

  void drawFrame(const SceneView& scene, const std::vector<UiDraw>& ui, int width,
                 int height) override;
  FramePixels readFrame() override;

 private:
  // Uniform locations, looked up once.
  struct MeshUniforms {
    int viewProjection, model, normalMatrix, uvOffset, color, lightDirection, lightColor;
  };
  struct UiUniforms {
    int box, screen, color;
  };
  struct Mesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indexCount = 0;
  };

  void drawScene(const SceneView& scene);
  void drawMesh(const MeshDraw& draw);
  void drawUi(const std::vector<UiDraw>& ui);
  void drawQuad(const UiBox& box, const Rgba& color, unsigned texture);
  void drawText(const UiDraw& draw);
  unsigned namedTexture(const std::string& name);
  unsigned upload(int width, int height, const std::uint8_t* rgba);

  std::filesystem::path assetDir_;
  Log& log_;
  GlProgram meshProgram_, uiProgram_;
  MeshUniforms meshUniforms_{};
  UiUniforms uiUniforms_{};
  std::array<Mesh, 5> meshes_{};
  unsigned quadVao_ = 0, quadVbo_ = 0;
  unsigned white_ = 0;
  std::map<std::string, unsigned, std::less<>> textures_;  // 0: could not be loaded
  TtfText text_;
  bool textReady_ = false;
  TextCache textCache_;
  int width_ = 0, height_ = 0;
};

}  // namespace cradle
