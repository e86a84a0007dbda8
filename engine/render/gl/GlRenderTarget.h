#pragma once
// An offscreen picture with a depth buffer to draw into, resized on demand, and copied
// (scaled, filtered) onto the window's framebuffer.

namespace cradle {

class GlRenderTarget {
 public:
  GlRenderTarget() = default;
  ~GlRenderTarget();
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;

  // Makes it width x height pixels and binds it for drawing; an error when the driver
  // refuses the framebuffer.
  bool bind(int width, int height);
  // Onto the window's framebuffer, filling width x height pixels of it; binds that.
  void present(int width, int height) const;

 private:
  void release();

  unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace cradle
