/*
 * Runs the simulation step and turns its raw contacts into enter and exit notifications. The scene
 * reports what overlaps or touches now, the two pair trackers compare that with the step before,
 * and the differences are queued and delivered last, when the trackers are already up to date.
 * Colliders join and leave through addCollider() and removeCollider(), which keep the scene, the
 * trackers and `registered_` in agreement. Casts and gravity pass straight through to the scene.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BulletScene.h"
#include "engine/render/Camera.h"

namespace cradle {

namespace {
// Contacts closer than this start touching; a touching pair stays so while Bullet keeps any
// contact point for it, so resting bodies do not flicker in and out.
constexpr float kTouchDistance = 0.005f;
}  // namespace

PhysicsWorld::PhysicsWorld(Context& context)
    : context_(context), scene_(std::make_unique<BulletScene>(context.log())) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(double dt) {
  StepContacts& contacts = contacts_;
  contacts.overlaps.clear();
  contacts.touches.clear();
  scene_->step(dt, contacts);

  // `triggers_` has no grace, so a pair ends in the first update that lacks it.
  PairTracker::Changes overlaps = triggers_.update(contacts.overlaps);
  for (const ColliderPair& p : overlaps.ended)
    notifications_.push(ContactEvent::TriggerExit, p);
  for (const ColliderPair& p : overlaps.began)
    notifications_.push(ContactEvent::TriggerEnter, p);

  std::vector<ColliderPair>& touching = touching_;
  touching.clear();
  for (const SolidContact& c : contacts.touches) {
    ColliderPair p = c.pair;
    // The tracker's key depends on the order of the two, so A-B and B-A must become one pair
    // before contains() and update() see them.
    if (p.first->order() > p.second->order()) std::swap(p.first, p.second);
    // A new pair at distance 0.02 is not touching, but one that began at 0.004 and is now at 0.02
    // still is. If it goes unlisted, `touches_` keeps it for five updates and drops it in the
    // sixth; only a later touch then counts as new.
    if (c.distance <= kTouchDistance || touches_.contains(p)) touching.push_back(p);
  }
  for (const ColliderPair& p : touches_.update(touching).began)
    notifications_.push(ContactEvent::CollisionEnter, p);

  notifications_.deliver(context_.trace());
}

void PhysicsWorld::addCollider(Collider& collider) {
  if (collider.registered_) return;
  // 0 means not numbered yet, as numbers start at 1. The number survives disabling, so a collider
  // keeps its place in the delivery order when it is added again.
  if (collider.order_ == 0) collider.order_ = ++nextOrder_;
  scene_->addCollider(collider);
  collider.registered_ = true;
}

void PhysicsWorld::removeCollider(Collider& collider) {
  if (!collider.registered_) return;
  // Cleared first, so from here on changed() and attachedRigidBody() no longer go to the scene for
  // this collider.
  collider.registered_ = false;
  scene_->removeCollider(collider);
  // The trackers hold raw pointers, so both must forget the collider before it can be freed. The
  // exits are only queued here, and push() keeps the collider alive until they are delivered.
  for (const ColliderPair& p : triggers_.drop(collider))
    notifications_.push(ContactEvent::TriggerExit, p);
  // No exit exists for solid contacts, so the result is ignored. Forgetting the pairs also means
  // that a collider added again within the grace steps gets a fresh collision entry.
  touches_.drop(collider);
}

void PhysicsWorld::colliderChanged(Collider& collider) {
  scene_->colliderChanged(collider);
}

RigidBody* PhysicsWorld::attachedBody(const Collider& collider) {
  return scene_->bodyOf(collider);
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                           QueryTriggers triggers, const RigidBody* ignoredBody) {
  return scene_->raycast(origin, direction, maxDistance, {triggers, ignoredBody}, hit);
}

bool PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                              RaycastHit& hit, QueryTriggers triggers,
                              const RigidBody* ignoredBody) {
  return scene_->sphereCast(origin, radius, direction, maxDistance, {triggers, ignoredBody}, hit);
}

bool PhysicsWorld::raycastFromScreen(const Camera& camera, float x, float y, RaycastHit& hit,
                                     float maxDistance, QueryTriggers triggers) {
  const Application& app = context_.app();
  Ray ray = camera.screenPointToRay(x, y, app.screenWidth(), app.screenHeight());
  return raycast(ray.origin, ray.direction, maxDistance, hit, triggers);
}

Vec3 PhysicsWorld::gravity() const {
  return scene_->gravity();
}

void PhysicsWorld::setGravity(Vec3 gravity) {
  scene_->setGravity(gravity);
}

}  // namespace cradle
