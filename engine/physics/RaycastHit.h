#pragma once
// The result of a ray or sphere cast.

#include "engine/math/Vec3.h"

namespace cradle {

class Collider;
class RigidBody;

// Whether casts see trigger volumes; they are ignored unless asked for.
enum class QueryTriggers { Ignore, Collide };

// What a cast may report besides the colliders it starts in (those it never reports).
struct CastFilter {
  QueryTriggers triggers = QueryTriggers::Ignore;
  // Colliders moving with this body are skipped: a character casting from inside itself.
  const RigidBody* ignoredBody = nullptr;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;          // where the cast touched the collider
  Vec3 normal;         // of the collider's surface there, unit length
  float distance = 0;  // along the cast from its origin
};

}  // namespace cradle
