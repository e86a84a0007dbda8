#pragma once
// The ground under a capsule body: a sphere swept straight down from inside the body, which
// must not see the body's own colliders.
//
// The physics world's sphere cast reports the caster's own capsule (at distance 0) whenever
// the sphere starts inside it, so the sweep is traced by rays instead: one along the axis
// and a ring near the sphere's rim, each reaching as far as the sphere's underside would.
// Rays that start inside a collider do not report it.

#include "engine/math/Vec3.h"
#include "engine/physics/RaycastHit.h"

namespace cradle {

class PhysicsWorld;

// Sweeps a sphere of `radius` from `centre` down over `distance`; on a hit, `hit.distance`
// is how far the sphere travelled before it touched.
bool sweepDown(PhysicsWorld& physics, Vec3 centre, float radius, float distance, RaycastHit& hit);

}  // namespace cradle
