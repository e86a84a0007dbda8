#pragma once
// The physics simulation of the scene (rigid bodies, colliders, triggers, casts).

namespace cradle {

class Context;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Context& context);
  ~PhysicsWorld();

  // One fixed step of game time: simulate, then deliver trigger and collision notifications.
  void step(double dt);

 private:
  Context& context_;
};

}  // namespace cradle
