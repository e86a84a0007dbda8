/*
 * Holds the input state that scripts read and input sources write. The text forms look a name or
 * button number up as a code first and then call the form that takes the code, so both work on one
 * state. Presses and releases are recorded as edges beside the held state, and endFrame() clears
 * them, so it has to run after everything that reads them.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <optional>

namespace cradle {

namespace {
// In enum order, so a value indexes its own name.
constexpr std::array<std::string_view, kInputAxisCount> kAxisNames = {"Horizontal", "Vertical",
                                                                      "Mouse X", "Mouse Y"};
constexpr std::array<std::string_view, kVirtualButtonCount> kButtonNames = {"Jump"};

// The match is exact and case-sensitive: "Jump" gives index 0, "jump" gives nothing.
template <class E, std::size_t N>
std::optional<E> named(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

// Needs Mouse0, Mouse1 and Mouse2 to stay consecutive in KeyCode: button 2 becomes Mouse0 + 2.
std::optional<KeyCode> pointerKey(int button) {
  if (button < 0 || button > 2) return std::nullopt;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
}  // namespace

std::string_view axisName(InputAxis axis) {
  return kAxisNames[static_cast<std::size_t>(axis)];
}

std::optional<InputAxis> axisNamed(std::string_view name) {
  return named<InputAxis>(kAxisNames, name);
}

std::optional<VirtualButton> buttonNamed(std::string_view name) {
  return named<VirtualButton>(kButtonNames, name);
}

float Input::axis(std::string_view name) const {
  auto a = axisNamed(name);
  return a ? axis(*a) : 0.f;
}

void Input::setAxis(std::string_view name, float value) {
  if (auto a = axisNamed(name)) setAxis(*a, value);
}

bool Input::buttonDown(std::string_view name) const {
  auto b = buttonNamed(name);
  return b && buttonDown(*b);
}

void Input::pressButton(std::string_view name) {
  if (auto b = buttonNamed(name)) pressButton(*b);
}

// Only a change of the held state makes an edge, so a second press without a release adds nothing.
// A press and release within one frame leave the key not held but both edges set, so a quick tap
// is still seen.
void Input::setKey(KeyCode code, bool down) {
  const std::size_t i = index(code);
  if (down && !keysHeld_[i]) {
    keysHeld_[i] = true;
    keysDown_[i] = true;
  } else if (!down && keysHeld_[i]) {
    keysHeld_[i] = false;
    keysUp_[i] = true;
  }
}

bool Input::key(std::string_view name) const {
  auto code = keyCodeNamed(name);
  return code && key(*code);
}

bool Input::keyDown(std::string_view name) const {
  auto code = keyCodeNamed(name);
  return code && keyDown(*code);
}

bool Input::keyUp(std::string_view name) const {
  auto code = keyCodeNamed(name);
  return code && keyUp(*code);
}

void Input::setKey(std::string_view name, bool down) {
  if (auto code = keyCodeNamed(name)) setKey(*code, down);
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
  // Began survives only movement. A touch that begins and ends in the same frame reports just
  // Ended.
  bool keepsBegan = it->phase == TouchPhase::Began &&
                    (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary);
  *it = touch;
  if (keepsBegan) it->phase = TouchPhase::Began;
}

void Input::endFrame() {
  buttonsDown_.reset();
  keysDown_.reset();
  keysUp_.reset();
  // Ended and cancelled touches stay listed until here, so readers get one frame to see them.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
  });
  // A resting finger may send no event, so its phase has to settle here; otherwise Began would
  // last and setTouch() would go on keeping it.
  for (Touch& t : touches_)
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved)
      t.phase = TouchPhase::Stationary;
}

}  // namespace cradle
