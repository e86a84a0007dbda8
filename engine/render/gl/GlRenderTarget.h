#pragma once
// An offscreen picture with a depth buffer to draw into, resized on demand. Its colour is
// a texture stored in the window's own byte order (blue, green, red, alpha), so the
// picture can be put on the window by a plain textured quad, which a software rasteriser
// fills from the texels directly, without running a shader.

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
  // The colour, filtered linearly when scaled.
  unsigned colorTexture() const { return color_; }

 private:
  void release();

  unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace cradle
