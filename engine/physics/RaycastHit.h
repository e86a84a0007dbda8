#pragma once
// The result of a ray or sphere cast.

#include "engine/math/Vec3.h"

namespace cradle {

class Collider;

// Whether casts see trigger volumes; they are ignored unless asked for.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;          // where the cast touched the collider
  Vec3 normal;         // of the collider's surface there, unit length
  float distance = 0;  // along the cast from its origin
};

}  // namespace cradle
