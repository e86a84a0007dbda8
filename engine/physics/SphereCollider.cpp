/*
 * Describes the sphere's fields to the component system and builds its shape from the current
 * radius, with no scale applied.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Describe.h"

namespace cradle {

const ComponentType& SphereCollider::staticType() {
  // Built once, on the first call; later calls return the same object.
  static const ComponentType type = describe<SphereCollider>("SphereCollider")
                                        .field("radius", &SphereCollider::radius_)
                                        .field<Vec3>("center", &SphereCollider::center_)
                                        .field<bool>("isTrigger", &SphereCollider::isTrigger_)
                                        .build();
  return type;
}

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  changed();
}

ColliderShape SphereCollider::shape() const {
  // The shape leaves center_ out, so whoever places it must add that.
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius_;
  return s;
}

}  // namespace cradle
