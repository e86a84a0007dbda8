#pragma once
// How the autopilot turns and walks toward a point: the look axis that turns the body by
// part of its heading error each frame, and a forward push that eases off in sharp turns.

#include "engine/math/Vec3.h"

namespace cradle {

// Signed degrees in (-180, 180] that the body facing `forward` at `from` must turn about
// the vertical axis to face `to`; positive turns the same way as a positive "Mouse X".
float headingError(Vec3 forward, Vec3 from, Vec3 to);

struct SteerAxes {
  float mouseX = 0;
  float vertical = 0;
};

// The axes for one frame, for a look that turns `sensitivity` degrees per unit of "Mouse X".
SteerAxes steerToward(float headingErrorDegrees, float sensitivity);

}  // namespace cradle
