#pragma once
// The drawing side of the engine as the window loop sees it: one frame of the scene and
// the interface over it, and the pixels of the frame just drawn. The OpenGL renderer
// (engine/render/gl/) is the one implementation; headless runs draw nothing.

#include <cstdint>
#include <vector>

#include "engine/render/SceneView.h"
#include "engine/render/UiView.h"

namespace cradle {

struct FramePixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // A frame in two halves, into a drawable of the given size in pixels: the scene, which
  // the driver may go on drawing while the caller gathers the interface, then the interface
  // over it.
  virtual void drawScene(const SceneView& scene, int width, int height) = 0;
  virtual void drawInterface(const std::vector<UiDraw>& ui) = 0;
  // The frame drawn last, before it is shown.
  virtual FramePixels readFrame() = 0;
};

}  // namespace cradle
