#pragma once
// The rotation that turns an object's forward axis (+Z) along a direction, keeping its up
// axis as close to world up (+Y) as possible.

#include <optional>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace cradle {

// Empty for a zero direction. A direction straight up or down lays the object's up axis
// level along Z instead.
std::optional<Quat> lookRotation(Vec3 direction);

}  // namespace cradle
