#pragma once
// Inside the Bullet back end: the Bullet world and our records of the colliders and bodies
// in it. Only files in this folder include this.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/bullet/BulletScene.h"
#include "engine/physics/bullet/CapsuleBoxAlgorithm.h"

namespace cradle {

class GameObject;
class World;

// Collision filter groups. Static things never pair with each other, so the broad phase
// does not even report a room's trigger volume against its walls.
namespace group {
constexpr int kDynamic = 1 << 0;
constexpr int kStatic = 1 << 1;
constexpr int kKinematic = 1 << 2;
constexpr int kStaticTrigger = 1 << 3;
constexpr int kMovingTrigger = 1 << 4;
constexpr int kQuery = 1 << 5;  // casts
constexpr int kSolids = kDynamic | kStatic | kKinematic;
constexpr int kTriggers = kStaticTrigger | kMovingTrigger;
int maskOf(int group);
}  // namespace group

// What a Bullet collision object's user pointer points at.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct BodyRecord;

// A trigger volume's last exact test against one thing its box meets.
struct OverlapMemo {
  std::uint64_t other = 0;  // the other side's stamp; 0: nothing remembered
  btTransform pose;         // where the other side was
  std::uint64_t hits = 0;   // bit k: the k-th child of a body's compound (a collider: bit 0)
};

// The answers a trigger volume keeps while neither side moves: a still trigger volume and a
// sleeping body overlap as they did.
struct OverlapMemos {
  std::uint64_t stamp = 0;  // the trigger volume's own stamp and pose when they were made
  btTransform pose;
  std::vector<OverlapMemo> entries;  // in the order of the ghost's overlapping objects
  std::vector<OverlapMemo> next;     // room for the next step's
};

// Position and rotation of an object in the world, as its transform reports them.
struct Pose {
  Vec3 position;
  Quat rotation;
  bool operator==(const Pose& o) const {
    return position == o.position && rotation.w == o.rotation.w && rotation.x == o.rotation.x &&
           rotation.y == o.rotation.y && rotation.z == o.rotation.z;
  }
};
Pose worldPose(const GameObject& object);

struct ColliderRecord {
  Collider* collider = nullptr;
  BodyRecord* body = nullptr;  // the body it moves with; null when static
  bool homed = false;          // false: look for its body (again) at the next sync
  // Its object's transform version when last synced: unchanged, the collider needs no work
  // (most of a house never moves).
  std::uint64_t seen = 0;
  bool stale = true;     // pose and shape must be brought up to date whatever the version says
  bool trigger = false;  // as built
  ColliderShape built;   // the scaled geometry `shape` was made from
  std::unique_ptr<btCollisionShape> shape;
  std::uint64_t stamp = 0;  // new whenever `shape` is made: remembered overlap tests are stale
  // Static solids and every trigger volume have a collision object of their own; the solids
  // of a body are children of the body's compound shape instead.
  std::unique_ptr<btCollisionObject> object;
  btTransform local = btTransform::getIdentity();  // in the body's object frame
  OverlapMemos memos;                              // trigger volumes
};

struct BodyRecord {
  RigidBody* component = nullptr;
  // Its solids, where our code finds them; Bullet simulates this or, for a body of one
  // solid in its own frame, that solid's shape.
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::uint64_t stamp = 0;               // new whenever the compound's children change
  std::vector<ColliderRecord*> members;  // solids and trigger volumes, in collider order
  bool rebuild = true;                   // shape, mass or flags are out of date
  bool builtKinematic = false;
  btVector3 centerOfMass{0, 0, 0};  // in the object's frame
  Pose written;                     // the object's pose after the simulation last placed it
  std::uint64_t seen = 0;           // the object's transform version when last synced
  bool triggersStale = true;        // its trigger volumes must be placed again
  bool steppedActive = false;       // awake when the last step began
  std::optional<Vec3> movePosition;
  std::optional<Quat> moveRotation;
  Vec3 angularAcceleration{};  // owed to the next step

  btTransform objectFrame() const {
    return body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -centerOfMass);
  }
};

// The step's narrow phase skips pairs with a trigger volume: they get no contact response,
// and the exact overlap test after the step is the only one they need.
void skipTriggersNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                              const btDispatcherInfo& info);

struct BulletScene::State {
  explicit State(Log& log);
  ~State();

  ColliderRecord* find(const Collider& collider) const;
  BodyRecord* find(const RigidBody& body) const;

  Log& log;
  btDefaultCollisionConfiguration configuration;
  CapsuleBoxCreateFuncs capsuleBox;  // before the dispatcher, which uses them
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btGhostPairCallback ghostPairs;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btVector3 gravity{0, -9.81f, 0};

  std::vector<std::unique_ptr<ColliderRecord>> colliders;  // in registration order
  std::unordered_map<const Collider*, ColliderRecord*> colliderIndex;
  std::vector<std::unique_ptr<BodyRecord>> bodies;  // in registration order
  std::unordered_map<const RigidBody*, BodyRecord*> bodyIndex;
  std::unordered_map<const GameObject*, BodyRecord*> bodyOnObject;
  bool rehomeAll = false;  // a body arrived: every collider looks for its body again
  // A sync looks only at the colliders whose objects moved (the world lists the moved objects
  // we watch) unless one was added or changed or the scene tree changed.
  World* objects = nullptr;  // the world of the colliders' objects
  std::unordered_map<const GameObject*, std::vector<ColliderRecord*>> collidersOn;
  std::uint64_t homedAtTree = 0;  // its tree version when colliders last looked for their body
  bool collidersDirty = true;
  // The trigger volumes, in registration order, listed again after any collider comes or goes.
  std::vector<ColliderRecord*> triggers;
  bool triggersListed = false;
  std::uint64_t stamps = 0;  // the last stamp handed out

  // Room the step reuses, so that a steady step does not allocate.
  struct TouchPoint {
    const ColliderRecord* a;
    const ColliderRecord* b;
    float distance;
  };
  std::vector<TouchPoint> touchPoints;
};

// Sync stages (BulletSync.cpp), used by the step and by the casts.
// A collider's own collision object joins and leaves the broad phase (not the world's list).
void enterBroadphase(BulletScene::State& s, btCollisionObject& object, int group);
void leaveBroadphase(BulletScene::State& s, btCollisionObject& object);
void detach(BulletScene::State& s, ColliderRecord& c);
// A solid leaves its body's shape; the body is rebuilt at the next sync.
void dropSolid(BulletScene::State& s, BodyRecord& b, const ColliderRecord& c);
void rebuildBody(BulletScene::State& s, BodyRecord& b);
// One setting of a built body, in place.
void applyMass(BodyRecord& b);
void applyGravity(BulletScene::State& s, BodyRecord& b);
void applyFreezes(BodyRecord& b);
// Where a body's object is now, read back after the simulation placed it.
void recordWritten(BodyRecord& b);
// Trigger volumes moving with the body follow its current pose.
void placeMovingTriggers(BulletScene::State& s, BodyRecord& b);

// The collider a shape found by a query belongs to; `index` picks a compound's child.
ColliderRecord* colliderAt(const btCollisionObject* object, int index);
ColliderRecord* colliderOfShape(const btCollisionShape* shape, int index);

}  // namespace cradle
