#pragma once
// The input facade the scripts read: joystick and look axes, buttons, keys, pointer and
// touches, and the cursor wishes of the game. Platform back ends and the headless runner's
// scripted input write it; per-frame edges (pressed this frame, released this frame, touch
// phases) last one frame. Axes hold their value until a writer changes it.

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vec3.h"

namespace cradle {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  float x = 0, y = 0;  // screen pixels, y from the bottom
};

// Locked: the cursor stays put and mouse motion still turns the view.
// Confined: the cursor moves but cannot leave the window.
enum class CursorLock { None, Locked, Confined };

class Input {
 public:
  // Axes: "Horizontal", "Vertical" (-1..1), "Mouse X", "Mouse Y"; unknown axes read 0.
  float axis(std::string_view name) const;
  void setAxis(std::string_view name, float value);

  // Virtual buttons such as "Jump": true in the frame they were pressed.
  bool buttonDown(std::string_view name) const { return buttonsDown_.contains(name); }
  void pressButton(std::string_view name) { buttonsDown_.emplace(name); }

  // Keys by name ("w", "space", "escape"; see KeyCode.h) or by code, one shared state.
  bool key(std::string_view name) const { return keysHeld_.contains(name); }
  bool keyDown(std::string_view name) const { return keysDown_.contains(name); }
  bool keyUp(std::string_view name) const { return keysUp_.contains(name); }
  void setKey(std::string_view name, bool down);
  bool key(KeyCode code) const { return key(keyName(code)); }
  bool keyDown(KeyCode code) const { return keyDown(keyName(code)); }
  bool keyUp(KeyCode code) const { return keyUp(keyName(code)); }
  void setKey(KeyCode code, bool down) { setKey(keyName(code), down); }

  // Pointer buttons 0 (primary), 1 (secondary), 2 (middle): the keys "mouse 0".."mouse 2".
  // Other numbers are never held.
  bool pointerButton(int button) const;
  bool pointerButtonDown(int button) const;
  bool pointerButtonUp(int button) const;
  void setPointerButton(int button, bool down);
  // Screen pixels, y from the bottom; z is always 0.
  Vec3 pointerPosition() const { return pointer_; }
  void setPointerPosition(float x, float y) { pointer_ = {x, y, 0}; }

  // Touches in the order their fingers went down.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Starts, moves or ends the touch with this finger id. A touch that began this frame
  // reports Began until the frame ends, however far it moves.
  void setTouch(const Touch& touch);

  // What the game asks of the cursor; the window back end carries it out.
  CursorLock cursorLock() const { return cursorLock_; }
  void setCursorLock(CursorLock lock) { cursorLock_ = lock; }
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }

  // Called after every frame: ends this frame's edges.
  void endFrame();

 private:
  std::map<std::string, float, std::less<>> axes_;
  std::set<std::string, std::less<>> buttonsDown_;
  std::set<std::string, std::less<>> keysHeld_, keysDown_, keysUp_;
  Vec3 pointer_;
  std::vector<Touch> touches_;
  CursorLock cursorLock_ = CursorLock::None;
  bool cursorVisible_ = true;
};

}  // namespace cradle
