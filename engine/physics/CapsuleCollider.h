#pragma once
// A capsule collider: `height` end to end (caps included) along `direction` (0 = X, 1 = Y,
// 2 = Z), `radius` across, around `center`, in the object's units.

#include "engine/physics/Collider.h"

namespace cradle {

class ComponentType;

class CapsuleCollider final : public Collider {
 public:
  static const ComponentType& staticType();
  const ComponentType& type() const override { return staticType(); }

  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  void setDirection(int axis);
  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace cradle
