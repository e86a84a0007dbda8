#pragma once
// The base of box, sphere and capsule colliders. A collider takes part in physics while its
// object is active in the hierarchy and the collider is enabled. It moves with the nearest
// rigid body on its object or an ancestor; without one it is static (and follows its object
// when a script moves it). A trigger volume reports overlaps instead of colliding.

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ColliderShape.h"

namespace cradle {

class RigidBody;

class Collider : public Component {
 public:
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center);
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);

  // The geometry in the object's own units (before its scale).
  virtual ColliderShape shape() const = 0;
  // The rigid body this collider moves with, or null when it is static or not taking part.
  RigidBody* attachedRigidBody() const;
  // Creation order among colliders; notifications of one step are delivered in this order.
  long long order() const { return order_; }

  void onEnable() override;
  void onDisable() override;

 protected:
  // Geometry fields changed: a registered collider is rebuilt before the next step or cast.
  void changed();

  Vec3 center_{};
  bool isTrigger_ = false;

 private:
  friend class PhysicsWorld;
  long long order_ = 0;
  bool registered_ = false;
};

}  // namespace cradle
