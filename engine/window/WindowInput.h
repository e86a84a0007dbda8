#pragma once
// The window's input source: each frame it drains SDL's events into the input facade
// (through SdlInput: keys, mouse look, touches with the on-screen joystick), clicks the
// interface button under the pointer when the primary button is released over the button
// it went down on (taps arrive as that too), hands Escape and the loss of focus to
// PanelKeys, toggles full screen on F11, and turns the window's close into a quit.
//
// The pointer serves the interface first. While a panel is up (see UiSystem) the cursor is
// free and shown, clicks reach only that panel's buttons, and the player's walking and
// looking wait. Otherwise, while the game runs and wants the mouse to look (a locked
// cursor), dragging from a point without a button turns the view: the cursor hides and is
// held for the drag and comes back where the drag began, so every button stays clickable.
//
// With a trace, each change of the reachable buttons is traced as a "buttons" event: one
// entry per button, "x y w h op path", its drawn rectangle in window coordinates (from the
// top-left corner, as pointer events give them).

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/sdl/SdlCursor.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/loop/FrameLoop.h"
#include "engine/window/PanelKeys.h"

namespace cradle {

class Button;
class Context;
class GameObject;
class Window;

class WindowInput final : public InputSource {
 public:
  // `playerSteers` false leaves walking and looking to another writer (the autopilot).
  WindowInput(Context& context, Window& window, PanelKeyBindings bindings, bool playerSteers);

  void poll() override;
  // Whether a finger has touched the screen: the on-screen joystick shows from then on.
  bool touchSeen() const { return touchSeen_; }

 private:
  void handle(const SDL_Event& event);
  void onButtonDown(int x, int y);
  void onMotion(const SDL_MouseMotionEvent& motion);
  void onButtonUp(int x, int y);
  void endLookDrag();
  // The clickable button under an SDL mouse position; only the topmost panel's while one
  // is up.
  Button* buttonAt(int x, int y) const;
  bool wantsLookDrag() const;
  void applyCursor();
  void traceReachableButtons();

  Context& context_;
  Window& window_;
  PanelKeys keys_;
  bool playerSteers_;
  SdlInput sdl_;
  SdlCursor cursor_;
  Input cursorWishes_;  // the cursor as the window carries it out
  ObjectRef panel_;     // the topmost panel when this frame's events came
  Ref<Button> pressed_;
  bool pointerDown_ = false;  // primary button down on no button: a look drag may start
  bool lookDrag_ = false;
  int downX_ = 0, downY_ = 0;
  bool touchSeen_ = false;
  std::string tracedButtons_;
};

}  // namespace cradle
