/*
 * Translates SDL keyboard, mouse and touch events into writes on the shared input facade. Each
 * finger is tracked from its press to its lift, and acts either as the joystick or as a view
 * swipe. Held keys and the joystick are combined into the move axes, while mouse and swipe motion
 * add up in the look axes, which beginFrame() must clear before a frame's events arrive.
 */
#include "engine/input/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/sdl/SdlKeys.h"

namespace cradle {

namespace {
// SDL numbers the middle button 2 and the right one 3, so the numbers can't be passed straight
// through. Any other button gives -1, which the facade ignores.
int pointerButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// Opposite keys held together cancel out to 0.
float direction(bool positive, bool negative) {
  return static_cast<float>(positive) - static_cast<float>(negative);
}
}  // namespace

bool WindowArea::contains(float fx, float fy) const {
  return fx >= x && fx <= x + width && fy >= y && fy <= y + height;
}

SdlInput::SdlInput(Input& input, int windowWidth, int windowHeight, SdlInputSettings settings)
    : input_(input), settings_(settings) {
  // The size members have no initial value, so they must be set before any event is handled.
  setWindowSize(windowWidth, windowHeight);
}

void SdlInput::setWindowSize(int width, int height) {
  width_ = static_cast<float>(width);
  height_ = static_cast<float>(height);
}

void SdlInput::beginFrame() {
  // look() adds to these axes, so without the reset the view would go on turning after the motion
  // stopped.
  input_.setAxis(InputAxis::MouseX, 0);
  input_.setAxis(InputAxis::MouseY, 0);
}

void SdlInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      onKey(event.key);
      break;
    case SDL_MOUSEMOTION:
      onMouseMotion(event.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      onMouseButton(event.button);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      onFinger(event.tfinger);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        setWindowSize(event.window.data1, event.window.data2);
      // The window will not hear those fingers lift.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelTouches();
      break;
    default:
      break;
  }
}

void SdlInput::onKey(const SDL_KeyboardEvent& event) {
  // The system's key repeat is not a new press, and would otherwise trigger Jump again while Space
  // is held.
  if (event.repeat) return;
  auto code = keyCodeOf(event.keysym.scancode);
  if (!code) return;
  bool down = event.type == SDL_KEYDOWN;
  input_.setKey(*code, down);
  if (*code == KeyCode::Space && down) input_.pressButton(VirtualButton::Jump);
  updateMoveAxes();
}

void SdlInput::onMouseMotion(const SDL_MouseMotionEvent& event) {
  // SDL counts y from the top and the facade from the bottom: in a window 600 high, y 100 becomes
  // 500.
  input_.setPointerPosition(static_cast<float>(event.x), height_ - static_cast<float>(event.y));
  // Touches already swipe the view on their own; SDL's mouse copy of them must not again.
  if (event.which == SDL_TOUCH_MOUSEID) return;
  if (mouseLook_)
    look(static_cast<float>(event.xrel), -static_cast<float>(event.yrel), settings_.mouseLookScale);
}

void SdlInput::onMouseButton(const SDL_MouseButtonEvent& event) {
  input_.setPointerPosition(static_cast<float>(event.x), height_ - static_cast<float>(event.y));
  input_.setPointerButton(pointerButtonOf(event.button), event.type == SDL_MOUSEBUTTONDOWN);
}

void SdlInput::onFinger(const SDL_TouchFingerEvent& event) {
  // SDL's touch copy of the mouse; the mouse events themselves are handled.
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL gives finger positions as fractions of the window, with y from the top.
  float x = event.x * width_;
  float y = (1 - event.y) * height_;
  if (event.type == SDL_FINGERDOWN) return fingerDown(event.fingerId, x, y);
  auto it = fingers_.find(event.fingerId);
  // A finger that went down before we were listening is not ours to report.
  if (it == fingers_.end()) return;
  if (event.type == SDL_FINGERMOTION) {
    fingerMoved(event.fingerId, it->second, x, y);
  } else {
    // The lift position is stored first because endFinger() reports the position held in the
    // state.
    it->second.x = x;
    it->second.y = y;
    endFinger(event.fingerId, it->second, TouchPhase::Ended);
    fingers_.erase(it);
  }
}

void SdlInput::fingerDown(SDL_FingerID finger, float x, float y) {
  // A finger id coming down again lost its lift on the way; end the old touch first.
  if (auto old = fingers_.find(finger); old != fingers_.end()) {
    endFinger(finger, old->second, TouchPhase::Ended);
    fingers_.erase(old);
  }
  // A touch ended just above is still listed as Ended, so the new one gets a different id and does
  // not overwrite it.
  Finger state{unusedTouchId(), x, y};
  fingers_[finger] = state;
  input_.setTouch({state.touchId, TouchPhase::Began, x, y});
  bool inStickArea =
      width_ > 0 && height_ > 0 && settings_.joystickArea.contains(x / width_, y / height_);
  // Only one finger drives the joystick; a second one landing in the area swipes the view instead.
  if (inStickArea && !stickFinger_) {
    stickFinger_ = finger;
    stickOriginX_ = x;
    stickOriginY_ = y;
  }
}

void SdlInput::fingerMoved(SDL_FingerID finger, Finger& state, float x, float y) {
  input_.setTouch({state.touchId, TouchPhase::Moved, x, y});
  if (stickFinger_ == finger) {
    // The lower limit of 1 keeps a zero or negative setting from breaking the division.
    float radius = std::max(settings_.joystickRadius, 1.f);
    float dx = (x - stickOriginX_) / radius;
    float dy = (y - stickOriginY_) / radius;
    float length = std::hypot(dx, dy);
    // Pulls the deflection back onto the unit circle. With radius 100, a drag of (120, 160) gives
    // (1.2, 1.6), length 2, and ends as (0.6, 0.8).
    float shrink = length > 1 ? 1 / length : 1;
    stickX_ = dx * shrink;
    stickY_ = dy * shrink;
    updateMoveAxes();
  } else {
    // Needs the previous position, so the state is updated only afterwards.
    look(x - state.x, y - state.y, settings_.touchLookScale);
  }
  state.x = x;
  state.y = y;
}

// Leaves the entry in fingers_ for the caller to erase, which lets cancelTouches() call it while
// looping over the map.
void SdlInput::endFinger(SDL_FingerID finger, const Finger& state, TouchPhase phase) {
  input_.setTouch({state.touchId, phase, state.x, state.y});
  if (stickFinger_ == finger) {
    stickFinger_.reset();
    stickX_ = stickY_ = 0;
    updateMoveAxes();
  }
}

void SdlInput::cancelTouches() {
  for (const auto& [finger, state] : fingers_)
    endFinger(finger, state, TouchPhase::Cancelled);
  fingers_.clear();
}

void SdlInput::look(float dx, float dy, float scale) {
  // Adds up, since several motion events can arrive in one frame.
  input_.setAxis(InputAxis::MouseX, input_.axis(InputAxis::MouseX) + dx * scale);
  input_.setAxis(InputAxis::MouseY, input_.axis(InputAxis::MouseY) + dy * scale);
}

// Works from the current state, not from the event, so releasing one of two held keys gives the
// right result. D with the stick at 0.5 is clamped to 1; A with the same stick gives -0.5.
void SdlInput::updateMoveAxes() {
  float keysX = direction(input_.key(KeyCode::D) || input_.key(KeyCode::RightArrow),
                          input_.key(KeyCode::A) || input_.key(KeyCode::LeftArrow));
  float keysY = direction(input_.key(KeyCode::W) || input_.key(KeyCode::UpArrow),
                          input_.key(KeyCode::S) || input_.key(KeyCode::DownArrow));
  input_.setAxis(InputAxis::Horizontal, std::clamp(keysX + stickX_, -1.f, 1.f));
  input_.setAxis(InputAxis::Vertical, std::clamp(keysY + stickY_, -1.f, 1.f));
}

// Small ids, as scripts expect; one still reported as ended this frame stays taken.
int SdlInput::unusedTouchId() const {
  // Finds the lowest free id: with 0 and 2 taken, the result is 1.
  int id = 0;
  const auto& touches = input_.touches();
  while (std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == id; }))
    ++id;
  return id;
}

}  // namespace cradle
