/*
 * Draws the touch joystick as two translucent white discs, the knob offset from the centre by the
 * input axes times the radius.
 */
#include "engine/window/OnScreenJoystick.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace cradle {

void appendOnScreenJoystick(const Input& input, int screenWidth, int screenHeight,
                            std::vector<UiDraw>& out) {
  // Inside the lower-left quarter, where a touch becomes the joystick.
  const float margin = 40;
  // A screen 800 wide puts the centre at min(140, 200) = 140; at 400 wide it is 100 and the disc
  // touches the left edge.
  const float cx = std::min(margin + kJoystickRadius, screenWidth * 0.25f);
  const float cy = std::min(margin + kJoystickRadius, screenHeight * 0.25f);
  const Sprite circle{"@circle", 0};  // the renderer's own disc
  out.push_back(UiDraw::filled(
      {cx - kJoystickRadius, cy - kJoystickRadius, 2 * kJoystickRadius, 2 * kJoystickRadius},
      {1, 1, 1, 0.25f}, circle));
  // Each axis is clamped separately; 0.5 moves the knob 50 pixels.
  const float kx = cx + std::clamp(input.axis(InputAxis::Horizontal), -1.f, 1.f) * kJoystickRadius;
  const float ky = cy + std::clamp(input.axis(InputAxis::Vertical), -1.f, 1.f) * kJoystickRadius;
  out.push_back(
      UiDraw::filled({kx - kJoystickKnob, ky - kJoystickKnob, 2 * kJoystickKnob, 2 * kJoystickKnob},
                     {1, 1, 1, 0.55f}, circle));
}

}  // namespace cradle
