#pragma once
// A small kitchen built in code: the mother (tag "Player", a kinematic capsule body with her
// counter, animator, movement controller, 23 item slots and her water), a task chain of
// three pick points under "checkPointParent", and helpers to carry items into stations.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/FieldValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/character/RigidbodyFirstPersonController.h"
#include "game/core/ItemSlots.h"
#include "game/core/Tags.h"
#include "game/tasks/PickPointScript.h"
#include "game/tasks/PlayerController.h"
#include "tests/support/TestContext.h"

namespace cradle::test {

// Assigns a field through the type's table, as a scene file would.
inline void setField(Component& component, std::string_view name, FieldValue value) {
  const FieldInfo* field = component.type().field(name);
  ASSERT_NE(field, nullptr) << component.type().name() << " has no field " << name;
  EXPECT_EQ(field->assign(component, value), "") << name;
}

inline FieldValue objectList(const std::vector<GameObject*>& objects) {
  FieldValue::List list;
  for (GameObject* o : objects)
    list.push_back(FieldValue{o});
  return FieldValue{list};
}

// The mother's gestures as far as the appliances use them.
inline std::shared_ptr<const AnimatorController> motherGestures() {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "MotherGestures";
  controller->states = {
      {"Idle", 1, true, -1, {}}, {"Pickup", 0.5, false, 0, {}}, {"Wash", 1, true, -1, {}}};
  controller->triggers = {"pickup"};
  controller->transitions = {{-1, 1, 0, -1, 0}};
  return controller;
}

class MotherFixture : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  MotherFixture() {
    mother = world().createObject("Mother");
    mother->setTag(std::string(tag::kPlayer));
    auto* capsule = mother->addComponent<CapsuleCollider>();
    capsule->setRadius(0.3f);
    capsule->setHeight(1.8f);
    capsule->setCenter({0, 0.9f, 0});
    auto* body = mother->addComponent<RigidBody>();
    body->setKinematic(true);
    body->setUseGravity(false);
    animator = mother->addComponent<Animator>();
    animator->useController(motherGestures());
    counter = mother->addComponent<PlayerController>();
    std::vector<GameObject*> slots;
    for (int i = 0; i < slot::kCount; ++i)
      slots.push_back(world().createObject("Slot" + std::to_string(i), mother, false));
    water = world().createObject("Water1", mother, false);
    setField(*counter, "objects", objectList(slots));
    setField(*counter, "water1", FieldValue{water});
    movement = mother->addComponent<RigidbodyFirstPersonController>();

    GameObject* chain = world().createObject("checkPointParent");
    for (int i = 0; i < 3; ++i) {
      GameObject* point = world().createObject("Point" + std::to_string(i), chain, i == 0);
      point->setTag(std::string(tag::kCheckPoint));
      point->addComponent<PickPointScript>();
      points.push_back(point);
    }
    park();
  }

  World& world() { return ctx.world(); }
  GameObject* slot(int index) const { return counter->slot(index); }

  // A trigger volume that a carried item can enter.
  GameObject* station(const std::string& name, Vec3 position, Vec3 size = {2, 2, 2}) {
    GameObject* o = world().createObject(name);
    o->transform().setPosition(position);
    auto* box = o->addComponent<BoxCollider>();
    box->setSize(size);
    box->setTrigger(true);
    return o;
  }
  // An item in the mother's hand, 0.5 in front of her at chest height, with its own trigger.
  GameObject* carried(std::string_view itemTag) {
    GameObject* item = world().createObject(std::string(itemTag) + "Item", mother);
    item->setTag(std::string(itemTag));
    item->transform().setLocalPosition(kHand);
    auto* sphere = item->addComponent<SphereCollider>();
    sphere->setTrigger(true);
    return item;
  }
  // Puts the mother so that her hand is at `where`, and runs the step that notices it.
  void reachInto(Vec3 where) {
    mother->transform().setPosition(where - kHand);
    seconds(kStep);
  }
  void park() { mother->transform().setPosition({-50, 0, -50}); }
  // Takes the item out of every trigger volume and puts it back: a fresh entry.
  void reenter(GameObject* item) {
    item->setActive(false);
    seconds(kStep);
    item->setActive(true);
    seconds(kStep);
  }

  void seconds(double s) { ctx.frames(static_cast<int>(std::lround(s / kStep)), kStep); }
  int videoLevel() { return ctx->prefs().getInt("VideoLevel"); }

  static constexpr Vec3 kHand{0, 1, 0.5f};

  TestContext ctx;
  GameObject* mother = nullptr;
  GameObject* water = nullptr;
  Animator* animator = nullptr;
  PlayerController* counter = nullptr;
  RigidbodyFirstPersonController* movement = nullptr;
  std::vector<GameObject*> points;
};

}  // namespace cradle::test
