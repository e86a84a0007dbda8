#pragma once
// Whether two collider shapes, each where it is in the world, overlap or touch: exact tests
// for boxes (separating axes, then the distance of their cores when rounded), spheres and
// capsules (a segment and a radius; a sphere is a capsule without length). Touching counts
// as overlapping.

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ColliderShape.h"

namespace cradle {

struct PlacedShape {
  ColliderShape shape;  // already scaled
  Vec3 position;
  Vec3 axes[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // the shape's own x, y and z in the world
  // A box's edges and corners are rounded: it is the box `rounding` smaller on every side,
  // grown by a ball of that radius. The physics library sees a box so, with its collision
  // margin as the rounding, when it finds closest points.
  float rounding = 0;
};

PlacedShape placeShape(const ColliderShape& shape, Vec3 position, Quat rotation,
                       float rounding = 0);

bool shapesOverlap(const PlacedShape& a, const PlacedShape& b);

}  // namespace cradle
