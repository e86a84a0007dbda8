/*
 * Describes the capsule's fields for the component system and turns them into a ColliderShape.
 * Values are stored unchecked: shapeProblem() reports bad ones when the collider is enabled.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Describe.h"

namespace cradle {

const ComponentType& CapsuleCollider::staticType() {
  // Built once, on the first call. `center_` and `isTrigger_` are inherited, so their member
  // pointers have types such as `Vec3 Collider::*`, and the field type is spelled out for them.
  static const ComponentType type = describe<CapsuleCollider>("CapsuleCollider")
                                        .field("radius", &CapsuleCollider::radius_)
                                        .field("height", &CapsuleCollider::height_)
                                        .field("direction", &CapsuleCollider::direction_)
                                        .field<Vec3>("center", &CapsuleCollider::center_)
                                        .field<bool>("isTrigger", &CapsuleCollider::isTrigger_)
                                        .build();
  return type;
}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  changed();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  changed();
}

void CapsuleCollider::setDirection(int axis) {
  direction_ = axis;
  changed();
}

// `size` keeps its default, so comparing two capsule shapes comes down to the capsule's own
// values. `center_` is not part of the shape.
ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius_;
  s.height = height_;
  s.axis = direction_;
  return s;
}

}  // namespace cradle
