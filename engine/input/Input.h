#pragma once
// The input facade the scripts read: joystick and look axes, buttons, keys, pointer and
// touches, and the cursor wishes of the game. Platform back ends and the headless runner's
// scripted input write it; per-frame edges (pressed this frame, released this frame, touch
// phases) last one frame. Axes hold their value until a writer changes it.

#include <array>
#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vec3.h"

namespace cradle {

// The axes, named "Horizontal", "Vertical" (-1..1), "Mouse X", "Mouse Y".
enum class InputAxis { Horizontal, Vertical, MouseX, MouseY };
inline constexpr int kInputAxisCount = 4;
std::string_view axisName(InputAxis axis);
std::optional<InputAxis> axisNamed(std::string_view name);

// The virtual buttons, named "Jump".
enum class VirtualButton { Jump };
inline constexpr int kVirtualButtonCount = 1;
std::optional<VirtualButton> buttonNamed(std::string_view name);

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
  // State is kept by code; the named forms are for text (scene files, input scripts), and
  // a name that is none of the known ones reads 0 (or false) and is not kept.
  float axis(InputAxis a) const { return axes_[index(a)]; }
  void setAxis(InputAxis a, float value) { axes_[index(a)] = value; }
  float axis(std::string_view name) const;
  void setAxis(std::string_view name, float value);

  // Virtual buttons: true in the frame they were pressed.
  bool buttonDown(VirtualButton b) const { return buttonsDown_[index(b)]; }
  void pressButton(VirtualButton b) { buttonsDown_[index(b)] = true; }
  bool buttonDown(std::string_view name) const;
  void pressButton(std::string_view name);

  // Keys by code or by name ("w", "space", "escape"; see KeyCode.h), one shared state.
  bool key(KeyCode code) const { return keysHeld_[index(code)]; }
  bool keyDown(KeyCode code) const { return keysDown_[index(code)]; }
  bool keyUp(KeyCode code) const { return keysUp_[index(code)]; }
  void setKey(KeyCode code, bool down);
  bool key(std::string_view name) const;
  bool keyDown(std::string_view name) const;
  bool keyUp(std::string_view name) const;
  void setKey(std::string_view name, bool down);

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
  template <class E>
  static std::size_t index(E e) {
    return static_cast<std::size_t>(e);
  }

  std::array<float, kInputAxisCount> axes_{};
  std::bitset<kVirtualButtonCount> buttonsDown_;
  std::bitset<kKeyCodeCount> keysHeld_, keysDown_, keysUp_;
  Vec3 pointer_;
  std::vector<Touch> touches_;
  CursorLock cursorLock_ = CursorLock::None;
  bool cursorVisible_ = true;
};

}  // namespace cradle
