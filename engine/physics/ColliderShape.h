#pragma once
// The geometry of one collider, independent of any physics library.

#include <string>

#include "engine/math/Vec3.h"

namespace cradle {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  Vec3 size{1, 1, 1};   // box: full extents
  float radius = 0.5f;  // sphere and capsule
  float height = 2;     // capsule: end to end, caps included
  int axis = 1;         // capsule: 0 = X, 1 = Y, 2 = Z

  bool operator==(const ColliderShape&) const = default;
};

// Half the distance between a capsule's cap centres (0 for a capsule that is all caps).
inline float capsuleHalfSpan(const ColliderShape& capsule) {
  return capsule.height / 2 - capsule.radius > 0 ? capsule.height / 2 - capsule.radius : 0.f;
}

// What is wrong with a shape's values ("radius must not be negative"), empty when nothing.
std::string shapeProblem(const ColliderShape& shape);

// The shape under an object's scale: a box per axis, a sphere by its largest axis, a
// capsule's height by its own axis and its radius by the larger of the other two. Bad
// values become usable ones (magnitudes, a small minimum size, axis Y).
ColliderShape scaledShape(const ColliderShape& shape, Vec3 scale);

}  // namespace cradle
