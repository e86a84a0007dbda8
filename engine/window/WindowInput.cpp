/*
 * Each poll notes the topmost panel, drains SDL's queue through handle, then settles the axes and
 * the cursor. A left press records either a button or a bare point; motion can turn the latter
 * into a look drag, and release ends that drag or clicks the button if it is still the one under
 * the pointer. Every drag ends through endLookDrag, which keeps the flags, mouse look and cursor
 * in step.
 */
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"

namespace cradle {

namespace {

// Pointer travel, in window units, that turns a press into a look drag.
constexpr int kDragThreshold = 4;

}  // namespace

WindowInput::WindowInput(Context& context, Window& window, PanelKeyBindings bindings,
                         bool playerSteers)
    : context_(context),
      window_(window),
      keys_(context, std::move(bindings)),
      playerSteers_(playerSteers),
      sdl_(context.input(), window.size().width, window.size().height) {
  // Stays off until the first finger event turns it on.
  context.app().setTouchScreen(false);
}

void WindowInput::poll() {
  // What the player sees is the last frame drawn, so that decides where events go.
  panel_ = context_.ui().topmostPanel();
  // Done before the events are drained, so a panel that came up since the last poll stops a drag
  // before new motion is handled.
  if (panel_) endLookDrag();
  if (playerSteers_) sdl_.beginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event))
    handle(event);
  if (playerSteers_) {
    Input& input = context_.input();
    // The zeros are written after the events are drained, so they override whatever those events
    // put into the axes this frame.
    if (panel_) {
      input.setAxis(InputAxis::Horizontal, 0);
      input.setAxis(InputAxis::Vertical, 0);
      input.setAxis(InputAxis::MouseX, 0);
      input.setAxis(InputAxis::MouseY, 0);
    } else {
      sdl_.refreshMoveAxes();
    }
  }
  applyCursor();
  if (context_.trace().on()) traceReachableButtons();
}

bool WindowInput::wantsLookDrag() const {
  return playerSteers_ && !panel_ && context_.clock().timeScale() > 0 &&
         context_.input().cursorLock() == CursorLock::Locked;
}

// Called at both ends of a drag as well as once per poll, so the cursor changes without waiting
// for the remaining events. The game's own lock request only feeds wantsLookDrag; what the window
// carries out comes from lookDrag_ alone.
void WindowInput::applyCursor() {
  cursorWishes_.setCursorLock(lookDrag_ ? CursorLock::Locked : CursorLock::None);
  cursorWishes_.setCursorVisible(!lookDrag_);
  cursor_.apply(cursorWishes_, window_.handle());
}

void WindowInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      context_.requestQuit();
      return;
    case SDL_KEYDOWN:
      // Repeats are skipped, or holding F11 would keep flipping the mode.
      if (!event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11)
        window_.toggleFullscreen();
      if (!event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) keys_.escape();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) onButtonDown(event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      onMotion(event.motion);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) onButtonUp(event.button.x, event.button.y);
      break;
    case SDL_FINGERDOWN:
      touchSeen_ = true;
      context_.app().setTouchScreen(true);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        const PixelSize drawable = window_.drawableSize();
        context_.app().setScreenSize(drawable.width, drawable.height);
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        endLookDrag();
        keys_.focusLost();
      }
      break;
    default:
      break;
  }
  // Motion has already updated mouse look by now, so the very movement that starts a drag is
  // handled with it on.
  sdl_.handle(event);
}

void WindowInput::onButtonDown(int x, int y) {
  pressed_ = buttonAt(x, y);
  pointerDown_ = !pressed_;
  downX_ = x;
  downY_ = y;
}

void WindowInput::onMotion(const SDL_MouseMotionEvent& motion) {
  // Touches arrive as mouse events too; they swipe the view on their own.
  if (motion.which == SDL_TOUCH_MOUSEID) return;
  // After a press at (100, 100), moving to (102, 101) travels 3 and does nothing; (102, 102)
  // travels 4 and starts the drag.
  if (pointerDown_ && !lookDrag_ && wantsLookDrag() &&
      std::abs(motion.x - downX_) + std::abs(motion.y - downY_) >= kDragThreshold) {
    lookDrag_ = true;
    applyCursor();
  }
  if (lookDrag_ && !wantsLookDrag()) endLookDrag();
  sdl_.setMouseLook(lookDrag_);
}

void WindowInput::onButtonUp(int x, int y) {
  pointerDown_ = false;
  if (lookDrag_) {
    endLookDrag();
    return;
  }
  Button* released = buttonAt(x, y);
  // Sliding off the pressed button before letting go cancels the click.
  if (released && released == pressed_.get()) released->click();
  pressed_ = nullptr;
}

void WindowInput::endLookDrag() {
  // Cleared before the early return, so a press that has not yet become a drag cannot turn into
  // one afterwards.
  pointerDown_ = false;
  sdl_.setMouseLook(false);
  if (!lookDrag_) return;
  // applyCursor reads this flag, so it must drop first for the cursor to be released.
  lookDrag_ = false;
  applyCursor();
  SDL_WarpMouseInWindow(window_.handle(), downX_, downY_);
}

Button* WindowInput::buttonAt(int x, int y) const {
  const PixelSize window = window_.size(), drawable = window_.drawableSize();
  const float sx = window.width > 0 ? static_cast<float>(drawable.width) / window.width : 1;
  const float sy = window.height > 0 ? static_cast<float>(drawable.height) / window.height : 1;
  // Scales window units to drawable pixels and flips y. With a window of 800x600 and a drawable of
  // 1600x1200, the event point (100, 50) becomes (200, 1200 - 100) = (200, 1100).
  Button* button = context_.ui().buttonAt(
      static_cast<float>(x) * sx, static_cast<float>(drawable.height) - static_cast<float>(y) * sy);
  if (button && panel_ && !UiSystem::inside(*button, *panel_.get())) return nullptr;
  return button;
}

void WindowInput::traceReachableButtons() {
  const PixelSize window = window_.size(), drawable = window_.drawableSize();
  const float sx = drawable.width > 0 ? static_cast<float>(window.width) / drawable.width : 1;
  const float sy = drawable.height > 0 ? static_cast<float>(window.height) / drawable.height : 1;
  std::vector<std::string> entries;
  std::string all;
  for (Button* button : context_.ui().reachableButtons()) {
    // rect() is not null here, because clickable turns away buttons without one.
    const UiBox box = button->rect()->screenRect();
    const int x = static_cast<int>(box.x * sx);
    // The reverse of buttonAt, taken from the box's top edge: with those same sizes, a box at y
    // 1000 and 100 high gives (1200 - 1000 - 100) * 0.5 = 50.
    const int y = static_cast<int>((static_cast<float>(drawable.height) - box.y - box.h) * sy);
    entries.push_back(std::to_string(x) + ' ' + std::to_string(y) + ' ' +
                      std::to_string(static_cast<int>(box.w * sx)) + ' ' +
                      std::to_string(static_cast<int>(box.h * sy)) + ' ' +
                      (button->binding().empty() ? "-" : button->binding()) + ' ' +
                      button->object().path());
    all += entries.back() + '\n';
  }
  if (all == tracedButtons_) return;
  tracedButtons_ = all;
  context_.trace().emit("buttons", {{"reachable", entries}});
}

}  // namespace cradle
