/*
 * Connects a collider to the physics world for as long as it is enabled. Setters store their value
 * and call changed(), which reaches the world only while `registered_` is set; PhysicsWorld alone
 * flips that flag, in addCollider() and removeCollider().
 */
#include "engine/physics/Collider.h"

#include "engine/context/Context.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace cradle {

void Collider::setCenter(Vec3 center) {
  center_ = center;
  changed();
}

void Collider::setTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  changed();
}

RigidBody* Collider::attachedRigidBody() const {
  return registered_ ? context().physics().attachedBody(*this) : nullptr;
}

void Collider::onEnable() {
  // A bad shape is only logged; the collider is still added.
  if (std::string problem = shapeProblem(shape()); !problem.empty())
    context().log().error(type().name() + " on '" + object().path() + "': " + problem);
  context().physics().addCollider(*this);
}

void Collider::onDisable() {
  context().physics().removeCollider(*this);
}

void Collider::changed() {
  if (registered_) context().physics().colliderChanged(*this);
}

}  // namespace cradle
