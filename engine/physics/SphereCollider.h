#pragma once
// A sphere collider of `radius` around `center`, in the object's units.

#include "engine/physics/Collider.h"

namespace cradle {

class ComponentType;

class SphereCollider final : public Collider {
 public:
  static const ComponentType& staticType();
  const ComponentType& type() const override { return staticType(); }

  float radius() const { return radius_; }
  void setRadius(float radius);
  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace cradle
