#pragma once
// Aiming a throw as a player learns to: the elevation that carries an object thrown at a
// known speed from one point to another, on the flatter of the two arcs.

#include <optional>

#include "engine/math/Vec3.h"

namespace cradle {

// Degrees above the horizontal, or nothing when `to` is out of reach at `speed`.
// `gravity` is the downward acceleration (positive).
std::optional<float> throwElevation(Vec3 from, Vec3 to, float speed, float gravity);

// The current elevation of a look direction, in degrees.
float elevationOf(Vec3 forward);

}  // namespace cradle
