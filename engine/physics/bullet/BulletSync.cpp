// Keeping Bullet in step with the objects: which body each collider moves with, shapes that
// follow the collider's fields and scale, static colliders and kinematic bodies that follow
// their objects, and dynamic bodies placed where a script put their object.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletShapes.h"
#include "engine/physics/bullet/BulletState.h"

namespace cradle {

namespace {

constexpr float kFriction = 0.6f;
// A body at rest below these speeds for two seconds falls asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

std::uint64_t versionOf(const GameObject& object) {
  return object.transform().version();
}

BodyRecord* ownerOf(BulletScene::State& s, const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto it = s.bodyOnObject.find(o); it != s.bodyOnObject.end()) return it->second;
  return nullptr;
}

// The collider's pose in the frame of an ancestor (or its own) object, without that
// object's own position and rotation: exact however the ancestor moves.
btTransform poseIn(const Collider& collider, const GameObject& ancestor) {
  Vec3 p = collider.center();
  Quat r{};
  const GameObject* o = &collider.object();
  for (; o && o != &ancestor; o = o->parent()) {
    const Transform& t = o->transform();
    p = t.localRotation() * scale(t.localScale(), p) + t.localPosition();
    r = t.localRotation() * r;
  }
  if (o) p = scale(o->transform().localScale(), p);
  return toBullet(p, r);
}

btTransform worldPoseOf(const Collider& collider) {
  const Transform& t = collider.object().transform();
  return toBullet(t.transformPoint(collider.center()), t.rotation());
}

void place(btCollisionObject& object, const btTransform& pose) {
  object.setWorldTransform(pose);
  object.setInterpolationWorldTransform(pose);
}

std::unique_ptr<btCollisionObject> makeObject(BulletScene::State& s, ColliderRecord& c, int g) {
  std::unique_ptr<btCollisionObject> object;
  if (c.trigger) {
    object = std::make_unique<btGhostObject>();
    object->setCollisionFlags(object->getCollisionFlags() |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
  } else {
    object = std::make_unique<btCollisionObject>();
    object->setFriction(kFriction);
  }
  object->setCollisionShape(c.shape.get());
  // Never simulated, so the broad phase skips it until we move it ourselves (a static box
  // updated every step would be re-sorted against the whole house every step).
  object->setActivationState(ISLAND_SLEEPING);
  object->setUserPointer(&c);
  object->setUserIndex(kColliderObject);
  if (!c.body) place(*object, worldPoseOf(*c.collider));
  enterBroadphase(s, *object, g);
  return object;
}

void buildShape(BulletScene::State& s, ColliderRecord& c, const ColliderShape& geometry) {
  c.stamp = ++s.stamps;
  c.built = geometry;
  c.shape = makeShape(geometry);
  c.shape->setUserPointer(&c);
}

ColliderShape geometryOf(const Collider& collider) {
  return scaledShape(collider.shape(), collider.object().transform().lossyScale());
}

void attach(BulletScene::State& s, ColliderRecord& c, BodyRecord* owner) {
  s.triggersListed = false;
  c.trigger = c.collider->isTrigger();
  c.stale = true;
  if (!c.shape) buildShape(s, c, geometryOf(*c.collider));
  c.body = owner;
  if (owner) {
    auto& m = owner->members;
    m.insert(std::upper_bound(m.begin(), m.end(), &c,
                              [](const ColliderRecord* a, const ColliderRecord* b) {
                                return a->collider->order() < b->collider->order();
                              }),
             &c);
    owner->rebuild = true;
    c.local = poseIn(*c.collider, owner->component->object());
    if (c.trigger) c.object = makeObject(s, c, group::kMovingTrigger);
  } else {
    c.object = makeObject(s, c, c.trigger ? group::kStaticTrigger : group::kStatic);
  }
}

// Settles which body each collider moves with. Only a collider whose transform changed can
// have a new parent chain.
void home(BulletScene::State& s) {
  for (auto& record : s.colliders) {
    ColliderRecord& c = *record;
    const GameObject& object = c.collider->object();
    const bool moved = c.seen != versionOf(object);
    if (c.homed && !moved && !s.rehomeAll) continue;
    BodyRecord* owner = ownerOf(s, object);
    const bool rebuilt = !c.homed || owner != c.body || c.trigger != c.collider->isTrigger();
    c.homed = true;
    if (!rebuilt) continue;
    detach(s, c);
    c.shape.reset();  // fields may have changed too
    attach(s, c, owner);
  }
  s.rehomeAll = false;
}

// A solid moved within its body (an animated hand): the compound follows, the centre of
// mass stays until the body is next rebuilt. The broad phase hears of the compound's new box
// even while the body sleeps, or what the solid reaches would go unnoticed.
void moveChild(BulletScene::State& s, BodyRecord& b, const ColliderRecord& c) {
  if (b.body->getCollisionShape() == c.shape.get()) {
    b.rebuild = true;  // out of the body's own frame: the body needs its compound now
    return;
  }
  b.stamp = ++s.stamps;
  btCompoundShape& compound = *b.compound;
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (compound.getChildShape(i) == c.shape.get())
      compound.updateChildTransform(i, translation(-b.centerOfMass) * c.local);
  s.world.updateSingleAabb(b.body.get());
}

// A shape that follows the collider's fields and scale; a static collider that follows its
// object. Returns whether a static collider moved.
bool syncCollider(BulletScene::State& s, ColliderRecord& c) {
  const std::uint64_t version = versionOf(c.collider->object());
  if (!c.stale && c.seen == version) return false;
  c.seen = version;
  c.stale = false;
  if (ColliderShape geometry = geometryOf(*c.collider); !(geometry == c.built)) {
    if (c.body && !c.trigger) dropSolid(s, *c.body, c);
    if (c.object) leaveBroadphase(s, *c.object);
    buildShape(s, c, geometry);
    if (c.object) {
      c.object->setCollisionShape(c.shape.get());
      const int g = c.body      ? group::kMovingTrigger
                    : c.trigger ? group::kStaticTrigger
                                : group::kStatic;
      enterBroadphase(s, *c.object, g);
    }
  }
  if (c.body) {
    btTransform local = poseIn(*c.collider, c.body->component->object());
    if (local == c.local) return false;
    c.local = local;
    if (c.trigger)
      c.body->triggersStale = true;
    else if (!c.body->rebuild)
      moveChild(s, *c.body, c);
    return false;
  }
  const btTransform pose = worldPoseOf(*c.collider);
  if (pose == c.object->getWorldTransform()) return false;
  place(*c.object, pose);
  s.world.updateSingleAabb(c.object.get());
  return true;
}

// Every collider, or only those on the objects that moved since the last sync.
bool syncColliders(BulletScene::State& s, bool all) {
  bool staticMoved = false;
  if (all) {
    for (auto& c : s.colliders)
      staticMoved |= syncCollider(s, *c);
  } else if (s.objects) {
    for (const GameObject* moved : s.objects->movedWatched())
      if (auto on = s.collidersOn.find(moved); on != s.collidersOn.end())
        for (ColliderRecord* c : on->second)
          staticMoved |= syncCollider(s, *c);
  }
  return staticMoved;
}

void placeBody(BulletScene::State& s, BodyRecord& b, const btTransform& objectFrame) {
  place(*b.body, objectFrame * translation(b.centerOfMass));
  s.world.updateSingleAabb(b.body.get());
}

// Kinematic bodies go where their object (or a move) says; a dynamic body whose object a
// script moved is placed there, keeping its velocity. A body whose object kept its transform
// and has no move pending is not touched, nor is its broad-phase box.
void syncBody(BulletScene::State& s, BodyRecord& b) {
  const GameObject& object = b.component->object();
  const bool moving = b.movePosition || b.moveRotation;
  if (b.seen != versionOf(object) || moving) {
    b.seen = versionOf(object);
    const Pose pose = worldPose(object);
    btTransform frame = toBullet(pose.position, pose.rotation);
    if (b.movePosition) frame.setOrigin(toBullet(*b.movePosition));
    if (b.moveRotation) frame.setRotation(toBullet(*b.moveRotation));
    if (b.component->isKinematic()) {
      // Only the world transform: Bullet derives the sweep's velocity from the last one.
      b.body->setWorldTransform(frame * translation(b.centerOfMass));
      s.world.updateSingleAabb(b.body.get());
      b.triggersStale = true;
    } else if (!(pose == b.written) || moving) {
      b.movePosition.reset();
      b.moveRotation.reset();
      placeBody(s, b, frame);
      b.body->activate(true);
      b.written = pose;
      b.triggersStale = true;
    }
  }
  if (b.triggersStale) placeMovingTriggers(s, b);
}

}  // namespace

// Bullet's world walks its list of collision objects several times a step (boxes, islands,
// kinematic states). Ours are never simulated and we place them ourselves, so they live in
// the broad phase only, where the step's pairs and every query find them; the list then
// holds just the rigid bodies.
void enterBroadphase(BulletScene::State& s, btCollisionObject& object, int g) {
  btVector3 low, high;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
  object.setBroadphaseHandle(s.broadphase.createProxy(low, high,
                                                      object.getCollisionShape()->getShapeType(),
                                                      &object, g, group::maskOf(g), &s.dispatcher));
}

void leaveBroadphase(BulletScene::State& s, btCollisionObject& object) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return;
  s.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &s.dispatcher);
  s.broadphase.destroyProxy(proxy, &s.dispatcher);
  object.setBroadphaseHandle(nullptr);
}

void dropSolid(BulletScene::State& s, BodyRecord& b, const ColliderRecord& c) {
  b.compound->removeChildShape(c.shape.get());
  // Simulated as this very shape: the body leaves the world (and its pairs, whose algorithms
  // were made for the shape) until it is rebuilt, and never points at a shape about to go.
  if (b.body->getCollisionShape() == c.shape.get()) {
    if (b.body->isInWorld()) s.world.removeRigidBody(b.body.get());
    b.body->setCollisionShape(b.compound.get());
  }
  b.rebuild = true;
}

void detach(BulletScene::State& s, ColliderRecord& c) {
  s.triggersListed = false;
  if (c.object) {
    leaveBroadphase(s, *c.object);
    c.object.reset();
  }
  if (c.body) {
    if (!c.trigger && c.shape) dropSolid(s, *c.body, c);
    std::erase(c.body->members, &c);
    c.body->rebuild = true;
    c.body = nullptr;
  }
}

void rebuildBody(BulletScene::State& s, BodyRecord& b) {
  RigidBody& component = *b.component;
  btRigidBody& body = *b.body;
  if (body.isInWorld()) s.world.removeRigidBody(&body);

  b.stamp = ++s.stamps;
  btCompoundShape& compound = *b.compound;
  while (compound.getNumChildShapes() > 0)
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  btVector3 weighted(0, 0, 0);
  float volume = 0;
  float thinnest = 0;
  for (const ColliderRecord* c : b.members) {
    if (c->trigger) continue;
    const float v = volumeOf(c->built);
    weighted += c->local.getOrigin() * v;
    volume += v;
    const float half = halfThickness(c->built);
    thinnest = thinnest == 0 ? half : std::min(thinnest, half);
  }
  b.centerOfMass = volume > 0 ? weighted / volume : btVector3(0, 0, 0);
  for (ColliderRecord* c : b.members)
    if (!c->trigger)
      compound.addChildShape(translation(-b.centerOfMass) * c->local, c->shape.get());
  // One solid in the body's own frame (her capsule): Bullet simulates that shape itself,
  // which spares every contact the compound's pass over its children. Mass and inertia
  // still come from the compound.
  const bool alone = compound.getNumChildShapes() == 1 &&
                     compound.getChildTransform(0) == btTransform::getIdentity();
  body.setCollisionShape(alone ? compound.getChildShape(0) : b.compound.get());

  const bool kinematic = component.isKinematic();
  if (kinematic != b.builtKinematic) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    b.builtKinematic = kinematic;
  }
  applyMass(b);
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);

  applyFreezes(b);
  body.setFriction(kFriction);
  body.setDamping(0, 0);  // drag is ours (see RigidBody.h)
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  body.setCcdMotionThreshold(thinnest);
  body.setCcdSweptSphereRadius(0.8f * thinnest);

  const Pose pose = worldPose(component.object());
  place(body, toBullet(pose.position, pose.rotation) * translation(b.centerOfMass));
  body.updateInertiaTensor();
  b.written = pose;
  b.seen = versionOf(component.object());
  b.triggersStale = true;
  const int g = kinematic ? group::kKinematic : group::kDynamic;
  s.world.addRigidBody(&body, g, group::maskOf(g));
  applyGravity(s, b);
  body.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.activate(true);
  b.rebuild = false;
}

void applyMass(BodyRecord& b) {
  const RigidBody& component = *b.component;
  btRigidBody& body = *b.body;
  const bool kinematic = b.builtKinematic;
  const float mass = component.mass() > 0 ? component.mass() : 1;
  btVector3 inertia(0, 0, 0);
  if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
  for (int i = 0; i < 3; ++i)
    if (!(inertia[i] > 0)) inertia[i] = 0.1f * mass;  // a 0.5-unit sphere's
  body.setMassProps(kinematic ? 0 : mass, kinematic ? btVector3(0, 0, 0) : inertia);
  body.updateInertiaTensor();
}

void applyGravity(BulletScene::State& s, BodyRecord& b) {
  btRigidBody& body = *b.body;
  if (b.component->useGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(s.gravity);
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
}

void applyFreezes(BodyRecord& b) {
  const AxisFlags p = b.component->frozenPosition(), r = b.component->frozenRotation();
  b.body->setLinearFactor(btVector3(p.x ? 0 : 1, p.y ? 0 : 1, p.z ? 0 : 1));
  b.body->setAngularFactor(btVector3(r.x ? 0 : 1, r.y ? 0 : 1, r.z ? 0 : 1));
}

void recordWritten(BodyRecord& b) {
  b.written = worldPose(b.component->object());
  b.seen = versionOf(b.component->object());
}

void placeMovingTriggers(BulletScene::State& s, BodyRecord& b) {
  const btTransform frame = b.objectFrame();
  for (ColliderRecord* c : b.members) {
    if (!c->trigger) continue;
    place(*c->object, frame * c->local);
    s.world.updateSingleAabb(c->object.get());
  }
  b.triggersStale = false;
}

ColliderRecord* colliderOfShape(const btCollisionShape* shape, int index) {
  if (shape && shape->isCompound()) {
    auto* compound = static_cast<const btCompoundShape*>(shape);
    if (index < 0 || index >= compound->getNumChildShapes()) return nullptr;
    shape = compound->getChildShape(index);
  }
  return shape ? static_cast<ColliderRecord*>(shape->getUserPointer()) : nullptr;
}

ColliderRecord* colliderAt(const btCollisionObject* object, int index) {
  return colliderOfShape(object->getCollisionShape(), index);
}

void BulletScene::sync() {
  State& s = *state_;
  bool staticMoved = false;
  const std::uint64_t tree = s.objects ? s.objects->treeVersion() : 0;
  // Only a new parent, a new collider or a body arriving or leaving can change which body a
  // collider moves with, or which colliders there are; a move cannot.
  const bool moved = s.objects && !s.objects->movedWatched().empty();
  if (s.collidersDirty || s.rehomeAll || moved) {
    const bool all = s.collidersDirty || s.rehomeAll || tree != s.homedAtTree;
    if (all) home(s);
    staticMoved = syncColliders(s, all);
    s.collidersDirty = false;
    s.homedAtTree = tree;
    if (s.objects) s.objects->clearMovedWatched();
  }
  for (auto& b : s.bodies) {
    if (b->rebuild) rebuildBody(s, *b);
    syncBody(s, *b);
    if (staticMoved && !b->component->isKinematic()) b->body->activate(true);
  }
}

}  // namespace cradle
