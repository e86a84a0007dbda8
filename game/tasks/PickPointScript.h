#pragma once
// A task point's script. When the mother enters, it runs the step of the level's task
// script for her counter (the counter before it moves on), applying the held-point rule;
// its other operations end staged actions, respawn food and coffee, and are bound on the
// scene. Each step run is traced as "task" {level, step, mode: run | not hidden | skipped}.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/tasks/TaskAction.h"

namespace cradle {

class Animator;
class AudioSource;
class BabyAnimationController;
class FinishPointScript;
class PlayerController;
struct TaskScript;

class PickPointScript final : public Script<PickPointScript> {
 public:
  static const ComponentType& staticType();

  // A held point leaves out or skips steps as its rows say.
  bool held() const { return mypickUpOneTime_ && !gotoNextPoint_; }
  GameObject* player() const { return player_.get(); }
  Vec3 recordedPosition() const { return p_; }
  Quat recordedRotation() const { return r_; }

  // Runs step `step` of `script` as this point would (the dispatcher's last stage).
  void runStep(const TaskScript& script, int step);

  // Delayed calls of the gestures.
  void animationTime();
  void points();
  void DiaperThrow();
  void powder1();
  void powder2();

  // What RespawnFood and RespawnEnergy need in `coffeeprefab` and `foodprefab`; a shorter
  // list shows nothing.
  struct RespawnNeed {
    int cups;
    int items;
  };
  static constexpr RespawnNeed kFoodRespawn{4, 4};
  static constexpr RespawnNeed kEnergyRespawn{6, 12};
  const std::vector<ObjectRef>& coffeeprefab() const { return coffeeprefab_; }
  const std::vector<ObjectRef>& foodprefab() const { return foodprefab_; }

  // Respawn and scene-bound operations.
  void RespawnFood();
  void RespawnEnergy();
  void ControlChange();
  void ControlChangeLevel19();
  void ControlChangeLevel21();
  void ControlChangeLevel23();
  void ControlChangeLevel24();
  void ControlChangeLevel1919();
  void ControlChangeLevel25();
  void fadeIn();
  void fadeOut();
  void changeWaterColor();
  void feeder();
  void feed();
  void feed1();
  void pacifier();
  void pickupAnimation();
  void milk();
  void milkP();
  void diperPickUp();

  void onStart() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void run(const TaskAction& action);
  PlayerController* mother() const;
  Animator* taggedPlayerAnimator() const;
  Animator* babyAnimator() const;
  void playerGesture(const char* state);
  void setPlayerSlot(int slot, bool active);
  void pickUp(double speed, double resetAfter);
  void returnMother(bool newController, bool armFinish);

  ObjectRef placedObject_;
  ObjectRef cleanPacifier_;
  ObjectRef dirtyPacifier_;
  Ref<FinishPointScript> finishPoint_;
  std::string animcontroller2nd_;
  ObjectRef water_;
  ObjectRef player_;
  Vec3 p_{};
  Quat r_{};
  std::string pickSound_;
  std::string babyLaugh_;
  Ref<AudioSource> audiosour_;
  ObjectRef cookingWaitPanel_;
  ObjectRef smoke_;
  ObjectRef foodMakeBar_;
  ObjectRef image_;
  ObjectRef momNewSpawner_;
  ObjectRef child_;
  Ref<BabyAnimationController> babyanim_;
  std::vector<ObjectRef> coffeeprefab_;
  std::vector<ObjectRef> foodprefab_;
  ObjectRef choosni_;
  bool myscript_ = false;
  bool gotoNextPoint_ = false;
  bool mypickUpOneTime_ = false;
};

}  // namespace cradle
