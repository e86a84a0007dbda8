#pragma once
// The input facade the scripts read: joystick and look axes, buttons, keys and touches.
// Platform back ends and the headless runner's scripted input write it; per-frame edges
// (pressed this frame, released this frame, touch phases) last one frame.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cradle {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  float x = 0, y = 0;
};

class Input {
 public:
  // Axes: "Horizontal", "Vertical" (-1..1), "Mouse X", "Mouse Y"; unknown axes read 0.
  float axis(std::string_view name) const;
  void setAxis(std::string_view name, float value);

  // Virtual buttons such as "Jump": true in the frame they were pressed.
  bool buttonDown(std::string_view name) const { return buttonsDown_.contains(name); }
  void pressButton(std::string_view name) { buttonsDown_.emplace(name); }

  // Keys by name ("w", "space", "escape").
  bool key(std::string_view name) const { return keysHeld_.contains(name); }
  bool keyDown(std::string_view name) const { return keysDown_.contains(name); }
  bool keyUp(std::string_view name) const { return keysUp_.contains(name); }
  void setKey(std::string_view name, bool down);

  const std::vector<Touch>& touches() const { return touches_; }
  // Starts, moves or ends the touch with this finger id.
  void setTouch(const Touch& touch);

  // Called after every frame: ends this frame's edges.
  void endFrame();

 private:
  std::map<std::string, float, std::less<>> axes_;
  std::set<std::string, std::less<>> buttonsDown_;
  std::set<std::string, std::less<>> keysHeld_, keysDown_, keysUp_;
  std::vector<Touch> touches_;
};

}  // namespace cradle
