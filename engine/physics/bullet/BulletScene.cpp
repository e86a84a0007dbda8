/*
 * Keeps a Bullet world in step with the collider and rigid body components, each found through a
 * record that State owns and indexes by the component's address. Changes to colliders, and to
 * which body they belong to, are only flagged here and left to sync(), which bodyOf and the casts
 * call before they look. Body settings, velocities and most forces go to the Bullet body at once,
 * while movePosition and moveRotation leave a target in the record. Apart from the two add calls,
 * a call for a component without a record does nothing or returns zero, null or false.
 */
#include "engine/physics/bullet/BulletScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletState.h"

namespace cradle {

namespace group {
// Bullet pairs two objects only when each one's mask holds the other's group, so an entry added on
// one side needs its match on the other. kStatic and kStaticTrigger leave each other out and never
// form a pair.
int maskOf(int g) {
  switch (g) {
    case kDynamic:
      return kSolids | kTriggers | kQuery;
    case kStatic:
      return kDynamic | kMovingTrigger | kQuery;
    case kKinematic:
      return kDynamic | kTriggers | kQuery;
    case kStaticTrigger:
      return kDynamic | kKinematic | kMovingTrigger | kQuery;
    case kMovingTrigger:
      return kSolids | kTriggers | kQuery;
  }
  // Any other group, kQuery included, gets an empty mask and pairs with nothing.
  return 0;
}
}  // namespace group

Pose worldPose(const GameObject& object) {
  return {object.transform().position(), object.transform().rotation()};
}

void skipTriggersNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                              const btDispatcherInfo& info) {
  auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  // One side without contact response is enough to skip the narrow phase: no contact points are
  // made for the pair, though the broadphase still keeps it.
  if (a->hasContactResponse() && b->hasContactResponse())
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

BulletScene::State::State(Log& l) : log(l) {
  dispatcher.setNearCallback(skipTriggersNearCallback);
  capsuleBox.registerWith(dispatcher);
  // Bullet now refreshes the bounding boxes of active objects only, so an inactive one that is
  // moved needs its box updated explicitly.
  world.setForceUpdateAllAabbs(false);
  broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
  world.setGravity(gravity);
}

BulletScene::State::~State() {
  // Normally every collider and body has left already; a scene torn down early still
  // leaves the Bullet world without dangling objects.
  for (auto& c : colliders)
    if (c->object) leaveBroadphase(*this, *c->object);
  // Colliders in a body's compound have no object of their own; they leave the world with the body
  // here.
  for (auto& b : bodies)
    world.removeRigidBody(b->body.get());
}

ColliderRecord* BulletScene::State::find(const Collider& collider) const {
  auto it = colliderIndex.find(&collider);
  return it == colliderIndex.end() ? nullptr : it->second;
}

BodyRecord* BulletScene::State::find(const RigidBody& body) const {
  auto it = bodyIndex.find(&body);
  return it == bodyIndex.end() ? nullptr : it->second;
}

BulletScene::BulletScene(Log& log) : state_(std::make_unique<State>(log)) {}
// Defined here, where State is a complete type, as unique_ptr needs that to delete it.
BulletScene::~BulletScene() = default;

// ---- colliders --------------------------------------------------------------------------

void BulletScene::addCollider(Collider& collider) {
  State& s = *state_;
  // A second add must not watch the transform again, since removal unwatches it once.
  if (s.find(collider)) return;
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &collider;
  collider.object().transform().watch();
  s.objects = &collider.object().world();
  s.collidersDirty = true;
  // The indexes hold raw pointers. They stay good when the vector grows, because only the
  // unique_ptrs move, not the records. The move into the vector comes last, as it empties
  // `record`.
  s.colliderIndex[&collider] = record.get();
  s.collidersOn[&collider.object()].push_back(record.get());
  s.colliders.push_back(std::move(record));
}

void BulletScene::removeCollider(Collider& collider) {
  State& s = *state_;
  ColliderRecord* c = s.find(collider);
  if (!c) return;
  // Detached while the record and its indexes are still whole; the record itself is freed last,
  // after which `c` dangles.
  detach(s, *c);
  collider.object().transform().unwatch();
  s.colliderIndex.erase(&collider);
  if (auto on = s.collidersOn.find(&collider.object()); on != s.collidersOn.end()) {
    std::erase(on->second, c);
    // An empty list is dropped so that no entry stays keyed by an object that may be destroyed.
    if (on->second.empty()) s.collidersOn.erase(on);
  }
  std::erase_if(s.colliders, [&](const auto& r) { return r.get() == c; });
}

void BulletScene::colliderChanged(Collider& collider) {
  if (ColliderRecord* c = state_->find(collider)) {
    // Both flags are needed: one marks this collider as having to be placed again, the other that
    // there is such work at all.
    c->homed = false;
    state_->collidersDirty = true;
  }
}

RigidBody* BulletScene::bodyOf(const Collider& collider) {
  // A collider or body added since the last sync may have changed the answer.
  sync();
  ColliderRecord* c = state_->find(collider);
  return c && c->body ? c->body->component : nullptr;
}

// ---- bodies -----------------------------------------------------------------------------

bool BulletScene::addBody(RigidBody& component) {
  State& s = *state_;
  const GameObject* object = &component.object();
  // One body per object: adding the same component again succeeds without effect, while a second
  // component is refused with false and gets no record.
  if (auto it = s.bodyOnObject.find(object); it != s.bodyOnObject.end()) {
    if (it->second->component != &component)
      s.log.error("RigidBody on '" + component.object().path() +
                  "': the object already has a rigid body; this one is ignored");
    return it->second->component == &component;
  }
  auto b = std::make_unique<BodyRecord>();
  b->component = &component;
  b->compound = std::make_unique<btCompoundShape>();
  // With no motion state, Bullet does not carry poses to or from the object by itself.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b->compound.get());
  b->body = std::make_unique<btRigidBody>(info);
  // Set together: the casts read the user pointer as a BodyRecord only when the index is
  // kBodyObject, and as a ColliderRecord otherwise.
  b->body->setUserPointer(b.get());
  b->body->setUserIndex(kBodyObject);
  b->body->setLinearVelocity(toBullet(component.velocity()));
  b->body->setAngularVelocity(toBullet(component.angularVelocity()));
  rebuildBody(s, *b);
  // Its object's version tells the sync a script or an ancestor moved it.
  component.object().transform().watch();
  s.bodyIndex[&component] = b.get();
  s.bodyOnObject[object] = b.get();
  s.bodies.push_back(std::move(b));
  // Colliders already homed elsewhere, on this object or below it, may now belong to the new body.
  s.rehomeAll = true;
  return true;
}

void BulletScene::removeBody(RigidBody& component) {
  State& s = *state_;
  BodyRecord* b = s.find(component);
  if (!b) return;
  // Walks a copy, so the loop holds even if detaching changes the member list.
  for (ColliderRecord* c : std::vector<ColliderRecord*>(b->members)) {
    detach(s, *c);
    // The colliders outlive the body, so they are marked to find a new home at the next sync.
    c->homed = false;
  }
  s.collidersDirty = true;
  // The world keeps a plain pointer to the body, so it must let go before the record that owns the
  // body is erased below.
  s.world.removeRigidBody(b->body.get());
  component.object().transform().unwatch();
  s.bodyIndex.erase(&component);
  s.bodyOnObject.erase(&component.object());
  std::erase_if(s.bodies, [&](const auto& r) { return r.get() == b; });
}

void BulletScene::bodyChanged(RigidBody& component, BodySetting what) {
  // At once: an impulse right after setting the mass must see the new mass.
  BodyRecord* b = state_->find(component);
  if (!b) return;
  switch (what) {
    case BodySetting::Kinematic:
      // Rebuilds the body and returns, past the activation that the other settings share.
      rebuildBody(*state_, *b);
      return;
    case BodySetting::Mass:
      if (!b->builtKinematic) applyMass(*b);  // a kinematic body has no mass to Bullet
      break;
    case BodySetting::Gravity:
      applyGravity(*state_, *b);
      break;
    case BodySetting::Freeze:
      applyFreezes(*b);
      break;
    case BodySetting::Drag:
      break;  // read by every step
  }
  // As a rebuilt body would: a changed setting wakes it.
  b->body->activate(true);
}

Vec3 BulletScene::velocity(const RigidBody& component) const {
  BodyRecord* b = state_->find(component);
  return b ? fromBullet(b->body->getLinearVelocity()) : Vec3{};
}

void BulletScene::setVelocity(const RigidBody& component, Vec3 velocity) {
  if (BodyRecord* b = state_->find(component)) {
    // Bullet's velocity setters do not wake a body, and a sleeping one would not move.
    b->body->activate(true);
    b->body->setLinearVelocity(toBullet(velocity));
  }
}

Vec3 BulletScene::angularVelocity(const RigidBody& component) const {
  BodyRecord* b = state_->find(component);
  return b ? fromBullet(b->body->getAngularVelocity()) : Vec3{};
}

void BulletScene::setAngularVelocity(const RigidBody& component, Vec3 velocity) {
  if (BodyRecord* b = state_->find(component)) {
    b->body->activate(true);
    b->body->setAngularVelocity(toBullet(velocity));
  }
}

void BulletScene::addForce(const RigidBody& component, Vec3 force, ForceMode mode) {
  BodyRecord* b = state_->find(component);
  // Bullet gives a kinematic body an inverse mass of 0, by which the Acceleration case would
  // divide.
  if (!b || component.isKinematic()) return;
  btRigidBody& body = *b->body;
  body.activate(true);
  const btVector3 f = toBullet(force);
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Dividing by the inverse mass multiplies by the mass, which the step divides out again: at
      // mass 4, an acceleration of 3 becomes a force of 3 / 0.25 = 12.
      body.applyCentralForce(f / body.getInvMass());
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Setting a velocity bypasses the linear factor that Bullet applies to forces and impulses,
      // so it is applied by hand: with factor (0, 1, 1), a change of (2, 0, 0) adds nothing.
      body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
      break;
  }
}

void BulletScene::addTorque(const RigidBody& component, Vec3 torque, ForceMode mode) {
  BodyRecord* b = state_->find(component);
  if (!b || component.isKinematic()) return;
  btRigidBody& body = *b->body;
  body.activate(true);
  const btVector3 t = toBullet(torque);
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(t);
      break;
    case ForceMode::Acceleration:
      // Summed in the record rather than handed to Bullet, whose torques depend on the body's
      // inertia. Two calls with (0, 1, 0) add (0, 2, 0).
      b->angularAcceleration += torque;
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      // The angular factor is applied by hand, as for the linear velocity in addForce.
      body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
      break;
  }
}

void BulletScene::movePosition(const RigidBody& component, Vec3 position) {
  // Only the target is stored; a later call before it is used replaces it.
  if (BodyRecord* b = state_->find(component)) b->movePosition = position;
}

void BulletScene::moveRotation(const RigidBody& component, Quat rotation) {
  if (BodyRecord* b = state_->find(component)) b->moveRotation = rotation.normalized();
}

void BulletScene::sleep(const RigidBody& component) {
  BodyRecord* b = state_->find(component);
  if (!b || component.isKinematic()) return;
  // Cleared so that the body does not resume its old motion when it wakes.
  b->body->setLinearVelocity(btVector3(0, 0, 0));
  b->body->setAngularVelocity(btVector3(0, 0, 0));
  // Asleep at once, without Bullet's usual wait for the body to stay slow, so isSleeping is true
  // right after.
  b->body->setActivationState(ISLAND_SLEEPING);
}

void BulletScene::wakeUp(const RigidBody& component) {
  // Passing true makes this work on kinematic bodies too, which Bullet otherwise skips.
  if (BodyRecord* b = state_->find(component)) b->body->activate(true);
}

bool BulletScene::isSleeping(const RigidBody& component) const {
  BodyRecord* b = state_->find(component);
  // A body that Bullet merely considers ready to sleep still counts as awake.
  return b && b->body->getActivationState() == ISLAND_SLEEPING;
}

Vec3 BulletScene::gravity() const {
  return fromBullet(state_->gravity);
}

void BulletScene::setGravity(Vec3 gravity) {
  State& s = *state_;
  s.gravity = toBullet(gravity);
  s.world.setGravity(s.gravity);  // bodies added from now on
  // Bullet's world gravity skips sleeping bodies; they wake to the new gravity.
  for (auto& b : s.bodies) {
    // Bodies that do not use gravity are not given the new value, though they are woken like the
    // rest.
    if (b->component->useGravity()) b->body->setGravity(s.gravity);
    b->body->activate(true);
  }
}

}  // namespace cradle
