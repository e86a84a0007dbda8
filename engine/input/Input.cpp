#include "engine/input/Input.h"

#include <algorithm>
#include <optional>

namespace cradle {

namespace {
std::optional<KeyCode> pointerKey(int button) {
  if (button < 0 || button > 2) return std::nullopt;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
}  // namespace

float Input::axis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.f : it->second;
}

void Input::setAxis(std::string_view name, float value) {
  auto it = axes_.find(name);
  if (it == axes_.end())
    axes_.emplace(name, value);
  else
    it->second = value;
}

void Input::setKey(std::string_view name, bool down) {
  bool held = keysHeld_.contains(name);
  if (down && !held) {
    keysHeld_.emplace(name);
    keysDown_.emplace(name);
  } else if (!down && held) {
    keysHeld_.erase(keysHeld_.find(name));
    keysUp_.emplace(name);
  }
}

bool Input::pointerButton(int button) const {
  auto code = pointerKey(button);
  return code && key(*code);
}

bool Input::pointerButtonDown(int button) const {
  auto code = pointerKey(button);
  return code && keyDown(*code);
}

bool Input::pointerButtonUp(int button) const {
  auto code = pointerKey(button);
  return code && keyUp(*code);
}

void Input::setPointerButton(int button, bool down) {
  if (auto code = pointerKey(button)) setKey(*code, down);
}

void Input::setTouch(const Touch& touch) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Touch& t) { return t.id == touch.id; });
  if (it == touches_.end()) {
    touches_.push_back(touch);
    return;
  }
  bool keepsBegan = it->phase == TouchPhase::Began &&
                    (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary);
  *it = touch;
  if (keepsBegan) it->phase = TouchPhase::Began;
}

void Input::endFrame() {
  buttonsDown_.clear();
  keysDown_.clear();
  keysUp_.clear();
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
  });
  for (Touch& t : touches_)
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved)
      t.phase = TouchPhase::Stationary;
}

}  // namespace cradle
