#pragma once
// The on-screen joystick of touch screens: a ring in the lower-left corner with a knob that
// follows the joystick axes, so the player sees how far the stick is pushed. Drawn in
// screen pixels; the ring's radius matches the finger travel of full deflection.

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/UiView.h"

namespace cradle {

inline constexpr float kJoystickRadius = 100;  // SdlInputSettings' default finger travel
inline constexpr float kJoystickKnob = 45;

// Appends the ring and the knob (sprite "@circle") to `out`.
void appendOnScreenJoystick(const Input& input, int screenWidth, int screenHeight,
                            std::vector<UiDraw>& out);

}  // namespace cradle
