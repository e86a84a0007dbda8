/*
 * Turns collider geometry into the Bullet shape that stands for it, and works out volume and half
 * thickness from the same numbers. The functions share no state, but all treat a capsule shorter
 * than its diameter as a sphere, so their answers agree.
 */
#include "engine/physics/bullet/BulletShapes.h"

#include <algorithm>
#include <numbers>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/bullet/BulletMath.h"

namespace cradle {

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      // btBoxShape takes half extents: a 2 x 4 x 6 box is passed as 1 x 2 x 3.
      return std::make_unique<btBoxShape>(toBullet(shape.size * 0.5f));
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(shape.radius);
    case ColliderShape::Kind::Capsule: {
      // Bullet's capsule height is the distance between the centres of its caps.
      const float between = std::max(shape.height - 2 * shape.radius, 0.f);
      if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(shape.radius, between);
      if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(shape.radius, between);
      // Any axis other than 0 or 2 ends up along Y.
      return std::make_unique<btCapsuleShape>(shape.radius, between);
    }
  }
  return nullptr;
}

float volumeOf(const ColliderShape& shape) {
  constexpr float pi = std::numbers::pi_v<float>;
  const float r = shape.radius;
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return shape.size.x * shape.size.y * shape.size.z;
    case ColliderShape::Kind::Sphere:
      return 4.f / 3.f * pi * r * r * r;
    case ColliderShape::Kind::Capsule:
      // A cylinder plus two caps that make one sphere: radius 0.5 and height 2 give about 0.785 +
      // 0.524 = 1.309.
      return pi * r * r * std::max(shape.height - 2 * r, 0.f) + 4.f / 3.f * pi * r * r * r;
  }
  return 0;
}

float halfThickness(const ColliderShape& shape) {
  if (shape.kind == ColliderShape::Kind::Box)
    return 0.5f * std::min({shape.size.x, shape.size.y, shape.size.z});
  return shape.radius;
}

}  // namespace cradle
