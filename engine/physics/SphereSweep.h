#pragma once
// Where a sphere moving along a straight line first touches a collider's shape, worked out
// in the shape's own frame (centred on the origin, a capsule along its axis). Exact, so a
// sphere cast does not depend on an iterative solver's tolerance, and a few dozen
// operations instead of a convex solver's iterations.

#include <optional>

#include "engine/math/Vec3.h"
#include "engine/physics/ColliderShape.h"

namespace cradle {

struct SweepContact {
  float fraction = 0;  // of the movement, 0..1
  Vec3 normal;         // unit, from the shape towards the sphere's centre
  Vec3 point;          // on the shape's surface
};

// Nothing when the sphere does not reach the shape within the movement or starts inside it
// (a sphere that starts just touching it touches at fraction 0). `rounding` rounds a box's
// edges and corners by that radius within its extents, as a physics library's collision
// margin does.
std::optional<SweepContact> sweepSphere(const ColliderShape& shape, Vec3 from, Vec3 movement,
                                        float radius, float rounding = 0);

}  // namespace cradle
