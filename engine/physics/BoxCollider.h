#pragma once
// A box collider: full extents `size` around `center`, in the object's units.

#include "engine/physics/Collider.h"

namespace cradle {

class ComponentType;

class BoxCollider final : public Collider {
 public:
  static const ComponentType& staticType();
  const ComponentType& type() const override { return staticType(); }

  Vec3 size() const { return size_; }
  void setSize(Vec3 size);
  ColliderShape shape() const override;

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace cradle
