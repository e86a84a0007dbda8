#include "engine/physics/PhysicsWorld.h"

namespace cradle {

PhysicsWorld::PhysicsWorld(Context& context) : context_(context) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(double) {}

}  // namespace cradle
