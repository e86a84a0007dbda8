/*
 * Describes a box collider to the component system and supplies its shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Describe.h"

namespace cradle {

const ComponentType& BoxCollider::staticType() {
  // Built on the first call; later calls return the same object.
  static const ComponentType type = describe<BoxCollider>("BoxCollider")
                                        .field("size", &BoxCollider::size_)
                                        .field<Vec3>("center", &BoxCollider::center_)
                                        .field<bool>("isTrigger", &BoxCollider::isTrigger_)
                                        .build();
  return type;
}

void BoxCollider::setSize(Vec3 size) {
  size_ = size;
  // Called after the store, so whatever it runs reads the new size.
  changed();
}

// Carries only kind and size, not the center.
ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size_;
  return s;
}

}  // namespace cradle
