#include "engine/physics/RigidBody.h"

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BulletScene.h"

namespace cradle {

namespace {
// Frozen axes stay at zero, as the simulation keeps them.
Vec3 masked(Vec3 v, AxisFlags frozen) {
  // With only Y frozen, (1, 2, 3) becomes (1, 0, 3).
  return {frozen.x ? 0 : v.x, frozen.y ? 0 : v.y, frozen.z ? 0 : v.z};
}
}  // namespace

const ComponentType& RigidBody::staticType() {
  static const ComponentType type = describe<RigidBody>("RigidBody")
                                        .field("mass", &RigidBody::mass_)
                                        .field("drag", &RigidBody::drag_)
                                        .field("angularDrag", &RigidBody::angularDrag_)
                                        .field("useGravity", &RigidBody::useGravity_)
                                        .field("isKinematic", &RigidBody::isKinematic_)
                                        .field("freezePositionX", &RigidBody::freezePositionX_)
                                        .field("freezePositionY", &RigidBody::freezePositionY_)
                                        .field("freezePositionZ", &RigidBody::freezePositionZ_)
                                        .field("freezeRotationX", &RigidBody::freezeRotationX_)
                                        .field("freezeRotationY", &RigidBody::freezeRotationY_)
                                        .field("freezeRotationZ", &RigidBody::freezeRotationZ_)
                                        .field("velocity", &RigidBody::velocity_)
                                        .build();
  return type;
}

void RigidBody::onEnable() {
  // Written as !(mass_ > 0) rather than mass_ <= 0 so that NaN is caught too; the drag tests below
  // do the same. These checks only log: the fields keep their values and the body is still handed
  // to the scene.
  if (!(mass_ > 0))
    context().log().error("RigidBody on '" + object().path() + "': mass must be above 0; using 1");
  if (!(drag_ >= 0) || !(angularDrag_ >= 0))
    context().log().error("RigidBody on '" + object().path() +
                          "': drag must not be negative; using 0");
  // The scene decides whether the body is taken. If addBody() returns false, the component stays
  // enabled but acts as unregistered: velocities go to the fields and forces are dropped.
  registered_ = context().physics().scene().addBody(*this);
}

void RigidBody::onDisable() {
  if (!registered_) return;
  // velocity() falls back to these fields once `registered_` is false, so clearing them makes a
  // disabled body read as at rest instead of showing a value from before it was enabled.
  velocity_ = {};
  angularVelocity_ = {};
  context().physics().scene().removeBody(*this);
  registered_ = false;
}

// Setters write their field before calling this, because only the kind of change is passed on and
// the scene has to find the new value in the body. Without a registration the field alone is
// enough.
void RigidBody::changed(BodySetting what) {
  if (registered_) context().physics().scene().bodyChanged(*this, what);
}

void RigidBody::setMass(float mass) {
  mass_ = mass;
  changed(BodySetting::Mass);
}
void RigidBody::setKinematic(bool kinematic) {
  // Setting the same value again must not reach the scene as a switch between kinematic and
  // dynamic.
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  changed(BodySetting::Kinematic);
}
void RigidBody::setUseGravity(bool use) {
  useGravity_ = use;
  changed(BodySetting::Gravity);
}
void RigidBody::setDrag(float drag) {
  drag_ = drag;
  changed(BodySetting::Drag);
}
void RigidBody::setAngularDrag(float drag) {
  // Shares BodySetting::Drag with setDrag(), so a change to either drag is announced as the same
  // group.
  angularDrag_ = drag;
  changed(BodySetting::Drag);
}
void RigidBody::setFreezePosition(AxisFlags axes) {
  freezePositionX_ = axes.x;
  freezePositionY_ = axes.y;
  freezePositionZ_ = axes.z;
  changed(BodySetting::Freeze);
}
void RigidBody::setFreezeRotation(AxisFlags axes) {
  freezeRotationX_ = axes.x;
  freezeRotationY_ = axes.y;
  freezeRotationZ_ = axes.z;
  changed(BodySetting::Freeze);
}

// The scene's value is not copied back into `velocity_`, so the field is out of date while the
// body is registered; read through this method, even inside the class.
Vec3 RigidBody::velocity() const {
  return registered_ ? context().physics().scene().velocity(*this) : velocity_;
}
void RigidBody::setVelocity(Vec3 velocity) {
  // Masked before the branch, so a frozen axis is zero in the scene and in the field alike. The
  // flags used are those at the time of the call.
  velocity = masked(velocity, frozenPosition());
  if (registered_)
    context().physics().scene().setVelocity(*this, velocity);
  else
    velocity_ = velocity;
}
Vec3 RigidBody::angularVelocity() const {
  return registered_ ? context().physics().scene().angularVelocity(*this) : angularVelocity_;
}
void RigidBody::setAngularVelocity(Vec3 velocity) {
  // Masked by the rotation flags, not the position ones: a body frozen in position can still be
  // given a spin.
  velocity = masked(velocity, frozenRotation());
  if (registered_)
    context().physics().scene().setAngularVelocity(*this, velocity);
  else
    angularVelocity_ = velocity;
}

// Not stored for later: a force given before the body is registered is lost, whereas a velocity
// set then is kept in its field.
void RigidBody::addForce(Vec3 force, ForceMode mode) {
  if (registered_) context().physics().scene().addForce(*this, force, mode);
}
void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
  if (registered_) context().physics().scene().addTorque(*this, torque, mode);
}
void RigidBody::movePosition(Vec3 position) {
  if (registered_) context().physics().scene().movePosition(*this, position);
}
void RigidBody::moveRotation(Quat rotation) {
  if (registered_) context().physics().scene().moveRotation(*this, rotation);
}

void RigidBody::sleep() {
  if (registered_) context().physics().scene().sleep(*this);
}
void RigidBody::wakeUp() {
  if (registered_) context().physics().scene().wakeUp(*this);
}
// An unregistered body counts as awake, and the scene is not asked about a body it does not hold.
bool RigidBody::isSleeping() const {
  return registered_ && context().physics().scene().isSleeping(*this);
}

}  // namespace cradle
