/*
 * Casts a sphere along world down, passing over triggers.
 */
#include "game/character/GroundProbe.h"

#include "engine/physics/PhysicsWorld.h"

namespace cradle {

bool sweepDown(PhysicsWorld& physics, Vec3 centre, float radius, float distance, RaycastHit& hit,
               const RigidBody* self) {
  // The negated comparisons also reject NaN, which a plain "less than zero" test would let
  // through.
  if (!(distance >= 0) || !(radius >= 0)) return false;
  return physics.sphereCast(centre, radius, {0, -1, 0}, distance, hit, QueryTriggers::Ignore, self);
}

}  // namespace cradle
