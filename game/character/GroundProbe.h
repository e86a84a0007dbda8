#pragma once
// The ground under a capsule body: a sphere swept straight down from inside the body. The
// cast passes over the capsule it starts in; `self`, when given, also keeps it off the
// body's other colliders (a hand or a carried thing below the centre).

#include "engine/math/Vec3.h"
#include "engine/physics/RaycastHit.h"

namespace cradle {

class PhysicsWorld;
class RigidBody;

// Sweeps a sphere of `radius` from `centre` down over `distance`; on a hit, `hit.distance`
// is how far the sphere travelled before it touched.
bool sweepDown(PhysicsWorld& physics, Vec3 centre, float radius, float distance, RaycastHit& hit,
               const RigidBody* self = nullptr);

}  // namespace cradle
