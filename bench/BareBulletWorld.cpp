/*
 * Copies the active colliders of a context's world into a separate Bullet world. The constructor
 * walks the object tree first, sorting shapes into per-body compounds or standalone objects, and
 * only then creates the rigid bodies, because their inertia needs the finished compounds. Later
 * changes to the scene are not carried over; callers drive the copy through body and step.
 */
#include "bench/BareBulletWorld.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/BulletShapes.h"

namespace cradle {

namespace {
// A btTransform holds no scale, so scale affects only where the centre lands here; the shape's own
// size is scaled in add.
btTransform poseOf(const Transform& t, Vec3 centre) {
  const Vec3 p = t.transformPoint(centre);
  const Quat r = t.rotation();
  return btTransform(btQuaternion(r.x, r.y, r.z, r.w), btVector3(p.x, p.y, p.z));
}

btVector3 factors(AxisFlags frozen) {
  return btVector3(frozen.x ? 0 : 1, frozen.y ? 0 : 1, frozen.z ? 0 : 1);
}
}  // namespace

BareBulletWorld::BareBulletWorld(Context& context) {
  for (const auto& root : context.world().roots())
    collect(*root);
  world_.setGravity(btVector3(0, -9.81f, 0));
  for (auto& [component, b] : bodies_) {
    btVector3 inertia(0, 0, 0);
    b.compound->calculateLocalInertia(component->mass(), inertia);
    b.state = std::make_unique<btDefaultMotionState>(poseOf(component->object().transform(), {}));
    btRigidBody::btRigidBodyConstructionInfo info(component->mass(), b.state.get(),
                                                  b.compound.get(), inertia);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setLinearFactor(factors(component->frozenPosition()));
    b.body->setAngularFactor(factors(component->frozenRotation()));
    // Bullet gives a body the world's gravity as it is added, so gravity is set before this loop.
    world_.addRigidBody(b.body.get());
  }
}

// Members are destroyed in reverse order, bodies and objects before world_, so the world must let
// go of its raw pointers first.
BareBulletWorld::~BareBulletWorld() {
  for (auto& [component, b] : bodies_)
    world_.removeRigidBody(b.body.get());
  for (auto& o : objects_)
    world_.removeCollisionObject(o.get());
}

btRigidBody& BareBulletWorld::body(const RigidBody& component) {
  // Only bodies with at least one collected solid collider have an entry; for others, at throws
  // std::out_of_range.
  return *bodies_.at(&component).body;
}

void BareBulletWorld::step(double dt) {
  const auto h = static_cast<btScalar>(dt);
  // Zero substeps makes Bullet advance once by exactly h, with no leftover time carried over or
  // interpolated.
  world_.stepSimulation(h, 0, h);
}

void BareBulletWorld::collect(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components())
    if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->enabled()) add(*c);
  for (const auto& child : object.children())
    collect(*child);
}

void BareBulletWorld::add(const Collider& c) {
  const Transform& t = c.object().transform();
  shapes_.push_back(makeShape(scaledShape(c.shape(), t.lossyScale())));
  btCollisionShape* shape = shapes_.back().get();
  const btTransform pose = poseOf(t, c.center());
  RigidBody* owner = c.object().getComponentInParent<RigidBody>();
  if (owner && !c.isTrigger()) {
    const btTransform frame = poseOf(owner->object().transform(), {});
    // The compound's origin is the body's object, so the pose is made relative to it: a body at x
    // = 2 with a collider centre 0.9 up gets a child at (0, 0.9, 0).
    bodies_[owner].compound->addChildShape(frame.inverse() * pose, shape);
    return;
  }
  std::unique_ptr<btCollisionObject> object;
  if (c.isTrigger()) {
    object = std::make_unique<btGhostObject>();
    // Overlaps are still detected, but nothing is pushed back.
    object->setCollisionFlags(object->getCollisionFlags() |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
  } else {
    object = std::make_unique<btCollisionObject>();
  }
  object->setCollisionShape(shape);
  object->setWorldTransform(pose);
  world_.addCollisionObject(object.get());
  objects_.push_back(std::move(object));
}

}  // namespace cradle
