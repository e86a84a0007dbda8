#pragma once
// The Bullet back end of PhysicsWorld. Its surface uses only our own types; every Bullet type
// stays behind `State` (BulletState.h), inside this folder.

#include <memory>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/PairTracker.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"

namespace cradle {

class Collider;
class Log;

// A solid contact found by the step, at its closest point.
struct SolidContact {
  ColliderPair pair;
  float distance = 0;  // negative while penetrating
};

// What one step leaves touching: trigger pairs overlapping now (trigger volume first) and
// pairs of solid colliders with contact points.
struct StepContacts {
  std::vector<ColliderPair> overlaps;
  std::vector<SolidContact> touches;
};

class BulletScene {
 public:
  explicit BulletScene(Log& log);
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  // Colliders and bodies taking part. Which body a collider moves with is settled at the next
  // sync, so a body and its colliders may arrive in any order.
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void colliderChanged(Collider& collider);
  // False (with an error logged) when the object already has a body.
  bool addBody(RigidBody& body);
  void removeBody(RigidBody& body);
  // A setting of the body changed: applied at once, in place but for the kinematic flag.
  void bodyChanged(RigidBody& body, BodySetting what);
  RigidBody* bodyOf(const Collider& collider);

  Vec3 velocity(const RigidBody& body) const;
  void setVelocity(const RigidBody& body, Vec3 velocity);
  Vec3 angularVelocity(const RigidBody& body) const;
  void setAngularVelocity(const RigidBody& body, Vec3 velocity);
  void addForce(const RigidBody& body, Vec3 force, ForceMode mode);
  void addTorque(const RigidBody& body, Vec3 torque, ForceMode mode);
  void movePosition(const RigidBody& body, Vec3 position);
  void moveRotation(const RigidBody& body, Quat rotation);
  void sleep(const RigidBody& body);
  void wakeUp(const RigidBody& body);
  bool isSleeping(const RigidBody& body) const;

  Vec3 gravity() const;
  void setGravity(Vec3 gravity);

  // Brings the simulation up to date with the objects (see PhysicsWorld.h, step 1).
  void sync();
  void step(double dt, StepContacts& out);

  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, const CastFilter& filter,
               RaycastHit& hit);
  bool sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                  const CastFilter& filter, RaycastHit& hit);

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace cradle
