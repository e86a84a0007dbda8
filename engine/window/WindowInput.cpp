#include "engine/window/WindowInput.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/session/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"

namespace cradle {

WindowInput::WindowInput(Context& context, Window& window, std::vector<std::string> escapeBindings,
                         bool lookFromPointer)
    : context_(context),
      window_(window),
      escapeBindings_(std::move(escapeBindings)),
      lookFromPointer_(lookFromPointer),
      sdl_(context.input(), window.size().width, window.size().height) {}

void WindowInput::poll() {
  if (lookFromPointer_) sdl_.beginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event))
    handle(event);
  // A panel that stops the game (level text, pause, results) must be clickable, so the
  // cursor is only held while the game runs.
  const Input& wishes = context_.input();
  const bool running = context_.clock().timeScale() > 0;
  cursorWishes_.setCursorLock(running ? wishes.cursorLock() : CursorLock::None);
  cursorWishes_.setCursorVisible(running ? wishes.cursorVisible() : true);
  cursor_.apply(cursorWishes_, window_.handle());
}

void WindowInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      context_.requestQuit();
      return;
    case SDL_KEYDOWN:
      if (!event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11)
        window_.toggleFullscreen();
      if (!event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) onEscape();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        pressed_ = buttonAt(event.button.x, event.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        Button* released = buttonAt(event.button.x, event.button.y);
        if (released && released == pressed_.get()) released->click();
        pressed_ = nullptr;
      }
      break;
    case SDL_FINGERDOWN:
      touchSeen_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        const PixelSize drawable = window_.drawableSize();
        context_.app().setScreenSize(drawable.width, drawable.height);
      }
      break;
    default:
      break;
  }
  sdl_.handle(event);
}

void WindowInput::onEscape() {
  for (const std::string& binding : escapeBindings_)
    if (Button* button = findButtonBoundTo(context_, binding)) {
      button->click();
      return;
    }
}

Button* WindowInput::buttonAt(int x, int y) const {
  const PixelSize window = window_.size(), drawable = window_.drawableSize();
  const float sx = window.width > 0 ? static_cast<float>(drawable.width) / window.width : 1;
  const float sy = window.height > 0 ? static_cast<float>(drawable.height) / window.height : 1;
  return context_.ui().buttonAt(static_cast<float>(x) * sx,
                                static_cast<float>(drawable.height) - static_cast<float>(y) * sy);
}

}  // namespace cradle
