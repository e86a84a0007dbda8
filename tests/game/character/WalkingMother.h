#pragma once
// A mother the first-person movement controller accepts (its body and capsule), for tests
// that only need the controller's settings.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/RigidbodyFirstPersonController.h"

namespace cradle::test {

inline RigidbodyFirstPersonController* addWalkingMother(World& world,
                                                        const std::string& name = "Mother") {
  GameObject* mother = world.createObject(name);
  mother->addComponent<CapsuleCollider>();
  RigidBody* body = mother->addComponent<RigidBody>();
  body->setKinematic(true);
  body->setUseGravity(false);
  return mother->addComponent<RigidbodyFirstPersonController>();
}

}  // namespace cradle::test
