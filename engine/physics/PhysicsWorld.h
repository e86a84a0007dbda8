#pragma once
// The physics simulation of the scene (rigid bodies, colliders, triggers, casts), on Bullet.
//
// One step (called by the frame loop after the per-step script calls, 0.02 s of game time):
//   1. objects moved by scripts carry their colliders along: static colliders and kinematic
//      bodies follow their objects, a dynamic body whose object was moved is placed there
//   2. the simulation advances by exactly dt (gravity -9.81 on Y)
//   3. dynamic bodies move their objects
//   4. trigger pairs (trigger volume, other collider) are tested exactly where everything
//      now is: a pair enters in the step it starts to overlap and exits in the step it stops;
//      solid contacts of non-trigger colliders, at least one on a dynamic body, give a
//      collision entry when they first touch
//   5. the notifications are delivered: exits, then entries, then collision entries, each in
//      the colliders' creation order; see ContactNotifications.h for who receives them
//
// A pair needs at least one collider moving with a rigid body: static colliders never pair
// with each other, trigger volumes included. For two trigger volumes the static one (or, if
// both move, the older one) plays the trigger. Colliders of the same body never pair.
// When a collider stops taking part (its object deactivated or destroyed, it is disabled),
// its pairs exit; those exits are delivered with the next delivery (right after the current
// notification if a callback caused them, else after the next step).
//
// Casts see the scene as the objects are now (scripts' moves included) and ignore trigger
// volumes unless asked. A cast never reports a collider its shape already overlaps where it
// starts (for a ray: one whose inside holds the origin) and finds what lies beyond instead; a
// shape only touching a collider there is not inside it and, moving into it, hits it at
// distance 0. That test is exact on the colliders' geometry, so it is the same in every pose.
// A cast may also skip every collider of one body, so a character can cast from inside
// itself.

#include <limits>
#include <memory>

#include "engine/math/Vec3.h"
#include "engine/physics/ContactNotifications.h"
#include "engine/physics/PairTracker.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/bullet/BulletScene.h"

namespace cradle {

class Camera;
class Collider;
class Context;
class RigidBody;

class PhysicsWorld {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  // A touching pair that loses its contacts for up to this many steps is still touching: a
  // body resting or sliding on the floor hears one collision entry, not one per wobble.
  static constexpr int kTouchGraceSteps = 5;

  explicit PhysicsWorld(Context& context);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One fixed step of game time: simulate, then deliver trigger and collision notifications.
  void step(double dt);

  // The nearest collider along the ray (direction need not be unit length).
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
               QueryTriggers triggers = QueryTriggers::Ignore,
               const RigidBody* ignoredBody = nullptr);
  // The nearest collider touched by a sphere swept along the ray.
  bool sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                  QueryTriggers triggers = QueryTriggers::Ignore,
                  const RigidBody* ignoredBody = nullptr);
  // A ray from the camera through a screen point (pixels from the bottom-left corner of the
  // application's screen).
  bool raycastFromScreen(const Camera& camera, float x, float y, RaycastHit& hit,
                         float maxDistance = kUnlimited,
                         QueryTriggers triggers = QueryTriggers::Ignore);

  Vec3 gravity() const;
  void setGravity(Vec3 gravity);

 private:
  friend class Collider;
  friend class RigidBody;

  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void colliderChanged(Collider& collider);
  RigidBody* attachedBody(const Collider& collider);
  BulletScene& scene() { return *scene_; }

  Context& context_;
  std::unique_ptr<BulletScene> scene_;
  // Filled by every step; kept so that a steady step does not allocate.
  StepContacts contacts_;
  std::vector<ColliderPair> touching_;
  PairTracker triggers_;
  PairTracker touches_{kTouchGraceSteps};
  ContactNotifications notifications_;
  long long nextOrder_ = 0;
};

}  // namespace cradle
