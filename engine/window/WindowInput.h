#pragma once
// The window's input source: each frame it drains SDL's events into the input facade
// (through SdlInput: keys, mouse look, touches with the on-screen joystick), clicks the
// interface button under the pointer when the primary button is released over the button
// it went down on (taps arrive as that too), pauses on Escape by clicking the first active
// button bound to one of the escape bindings, toggles full screen on F11, and turns the
// window's close into a quit. The game's cursor lock holds only while the game runs (time
// scale above 0), so the panels that stop it can be clicked.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/sdl/SdlCursor.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/loop/FrameLoop.h"

namespace cradle {

class Button;
class Context;
class Window;

class WindowInput final : public InputSource {
 public:
  // `lookFromPointer` false leaves the look axes to another writer (the autopilot).
  WindowInput(Context& context, Window& window, std::vector<std::string> escapeBindings,
              bool lookFromPointer);

  void poll() override;
  // Whether a finger has touched the screen: the on-screen joystick shows from then on.
  bool touchSeen() const { return touchSeen_; }

 private:
  void handle(const SDL_Event& event);
  void onEscape();
  // The interface point under an SDL mouse position.
  Button* buttonAt(int x, int y) const;

  Context& context_;
  Window& window_;
  std::vector<std::string> escapeBindings_;
  bool lookFromPointer_;
  SdlInput sdl_;
  SdlCursor cursor_;
  Input cursorWishes_;  // the game's cursor wishes as the window carries them out
  Ref<Button> pressed_;
  bool touchSeen_ = false;
};

}  // namespace cradle
