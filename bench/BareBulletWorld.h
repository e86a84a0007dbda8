#pragma once
// A bare Bullet world built from the colliders of a scene, for comparing the engine's step
// with Bullet's own: static solids and trigger volumes as collision objects, each rigid body
// as one compound of its solids, in Bullet's default setup.

#include <map>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace cradle {

class Collider;
class Context;
class GameObject;
class RigidBody;

class BareBulletWorld {
 public:
  explicit BareBulletWorld(Context& context);
  ~BareBulletWorld();
  BareBulletWorld(const BareBulletWorld&) = delete;
  BareBulletWorld& operator=(const BareBulletWorld&) = delete;

  // The Bullet body standing for an engine body, with its freezes.
  btRigidBody& body(const RigidBody& component);
  void step(double dt);

 private:
  struct Body {
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>();
    std::unique_ptr<btDefaultMotionState> state;
    std::unique_ptr<btRigidBody> body;
  };

  void collect(GameObject& object);
  void add(const Collider& collider);

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::map<const RigidBody*, Body> bodies_;
};

}  // namespace cradle
