#pragma once
// The game's window: an SDL window with an OpenGL 3.3 core context, resizable, with a
// full-screen toggle (desktop resolution, no mode change).

#include <string>

struct SDL_Window;

namespace cradle {

struct PixelSize {
  int width = 0, height = 0;
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Returns SDL's reason when no window or context can be had (no display, no GL).
  // `vsync` off lets frames run as fast as the machine can draw them.
  std::string open(const std::string& title, PixelSize size, bool fullscreen, bool vsync);
  void toggleFullscreen();
  // In the units of SDL's mouse events.
  PixelSize size() const;
  // In framebuffer pixels, the units the interface lays out in.
  PixelSize drawableSize() const;
  void present();
  SDL_Window* handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool videoStarted_ = false;
};

}  // namespace cradle
