#pragma once
// A gameplay scene (the level runtime and interface of LevelScene) whose mother has a body,
// her PlayerController with 23 item slots, the throwable diaper in slot 19 and its hand
// pose, for the stations that act on her, the meters and the completion flow.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/ItemSlots.h"
#include "game/core/Tags.h"
#include "game/tasks/PlayerController.h"
#include "tests/game/props/MotherFixture.h"
#include "tests/game/runtime/LevelSceneFixture.h"

namespace cradle::test {

class StationScene : public LevelScene {
 protected:
  static constexpr double kStep = 0.02;
  static constexpr Vec3 kHandPose{0, 1.2f, 0.6f};

  // Builds the level scene, gives the mother what the stations need, starts the scene and
  // dismisses the level text.
  void startLevel(int level) {
    prepare(level);
    equipMother();
    begin();
    play();
  }

  void equipMother() {
    auto* capsule = mom->addComponent<CapsuleCollider>();
    capsule->setRadius(0.3f);
    capsule->setHeight(1.8f);
    capsule->setCenter({0, 0.9f, 0});
    body = mom->addComponent<RigidBody>();
    body->setKinematic(true);
    body->setUseGravity(false);
    controller = mom->addComponent<PlayerController>();
    std::vector<GameObject*> slots;
    for (int i = 0; i < slot::kCount; ++i)
      slots.push_back(world().createObject("Slot" + std::to_string(i), mom, false));
    diaper = slots[slot::kThrowableDiaper];
    diaper->setTag(std::string(tag::kDiaper));
    diaper->transform().setLocalPosition(kHandPose);
    diaper->addComponent<BoxCollider>()->setSize({0.15f, 0.15f, 0.15f});
    diaper->setActive(true);
    hand = world().createObject("DiaperPos", mom);
    hand->transform().setLocalPosition(kHandPose);
    setField(*controller, "objects", objectList(slots));
    setField(*controller, "diaperPos", FieldValue{hand});
    setField(*controller, "player", FieldValue{mom});
  }

  // A static box; a trigger volume unless asked otherwise.
  GameObject* box(const std::string& name, Vec3 position, Vec3 size, bool trigger = true) {
    GameObject* o = world().createObject(name);
    o->transform().setPosition(position);
    auto* collider = o->addComponent<BoxCollider>();
    collider->setSize(size);
    collider->setTrigger(trigger);
    return o;
  }

  // Places the mother's feet at `where` and runs the step that notices it.
  void walkTo(Vec3 where) {
    mom->transform().setPosition(where);
    seconds(kStep);
  }
  void seconds(double s) { ctx.frames(static_cast<int>(std::lround(s / kStep)), kStep); }
  bool completed() const { return completePanel->activeSelf(); }
  // Each run of the completion steps the win counter 2, 1, 0, 2, ...
  int winCounter() { return ctx->prefs().getInt("Win_Ad_Count"); }
  Vec3 diaperAt() const { return diaper->transform().position(); }

  RigidBody* body = nullptr;
  PlayerController* controller = nullptr;
  GameObject* diaper = nullptr;
  GameObject* hand = nullptr;
};

}  // namespace cradle::test
