#include "game/tasks/PickPointScript.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/ItemSlots.h"
#include "game/core/PrefKeys.h"
#include "game/core/Tags.h"
#include "game/props/BabyAnimationController.h"
#include "game/runtime/FinishPointScript.h"
#include "game/runtime/GameManager.h"
#include "game/tasks/PickPointActions.h"
#include "game/tasks/PlayerController.h"
#include "game/tasks/TaskTable.h"

namespace cradle {

namespace {

constexpr double kPickUpRestSpeed = 0.1;

const char* modeName(bool held, Held rule) {
  if (!held || rule == Held::kSame) return "run";
  return rule == Held::kNotHidden ? "not hidden" : "skipped";
}

}  // namespace

const ComponentType& PickPointScript::staticType() {
  static const ComponentType type =
      describe<PickPointScript>("PickPointScript")
          .field("placedObject", &PickPointScript::placedObject_)
          .field("cleanPacifier", &PickPointScript::cleanPacifier_)
          .field("dirtyPacifier", &PickPointScript::dirtyPacifier_)
          .field("finishPoint", &PickPointScript::finishPoint_)
          .field("animcontroller2nd", &PickPointScript::animcontroller2nd_)
          .field("water", &PickPointScript::water_)
          .field("player", &PickPointScript::player_)
          .field("pickSound", &PickPointScript::pickSound_)
          .field("babyLaugh", &PickPointScript::babyLaugh_)
          .field("cookingWaitPanel", &PickPointScript::cookingWaitPanel_)
          .field("smoke", &PickPointScript::smoke_)
          .field("foodMakeBar", &PickPointScript::foodMakeBar_)
          .field("image", &PickPointScript::image_)
          .field("momNewSpawner", &PickPointScript::momNewSpawner_)
          .field("child", &PickPointScript::child_)
          .field("babyanim", &PickPointScript::babyanim_)
          .field("coffeeprefab", &PickPointScript::coffeeprefab_)
          .field("foodprefab", &PickPointScript::foodprefab_)
          .field("choosni", &PickPointScript::choosni_)
          .field("myscript", &PickPointScript::myscript_)
          .field("gotoNextPoint", &PickPointScript::gotoNextPoint_)
          .field("mypickUpOneTime", &PickPointScript::mypickUpOneTime_)
          .op("animationTime", &PickPointScript::animationTime)
          .op("points", &PickPointScript::points)
          .op("DiaperThrow", &PickPointScript::DiaperThrow)
          .op("powder1", &PickPointScript::powder1)
          .op("powder2", &PickPointScript::powder2)
          .op("RespawnFood", &PickPointScript::RespawnFood)
          .op("RespawnEnergy", &PickPointScript::RespawnEnergy)
          .op("ControlChange", &PickPointScript::ControlChange)
          .op("ControlChangeLevel19", &PickPointScript::ControlChangeLevel19)
          .op("ControlChangeLevel21", &PickPointScript::ControlChangeLevel21)
          .op("ControlChangeLevel23", &PickPointScript::ControlChangeLevel23)
          .op("ControlChangeLevel24", &PickPointScript::ControlChangeLevel24)
          .op("ControlChangeLevel1919", &PickPointScript::ControlChangeLevel1919)
          .op("ControlChangeLevel25", &PickPointScript::ControlChangeLevel25)
          .op("fadeIn", &PickPointScript::fadeIn)
          .op("fadeOut", &PickPointScript::fadeOut)
          .op("changeWaterColor", &PickPointScript::changeWaterColor)
          .op("feeder", &PickPointScript::feeder)
          .op("feed", &PickPointScript::feed)
          .op("feed1", &PickPointScript::feed1)
          .op("pacifier", &PickPointScript::pacifier)
          .op("pickupAnimation", &PickPointScript::pickupAnimation)
          .op("milk", &PickPointScript::milk)
          .op("milkP", &PickPointScript::milkP)
          .op("diperPickUp", &PickPointScript::diperPickUp)
          .build();
  return type;
}

void PickPointScript::onStart() {
  if (GameObject* source = world().find(objname::kPickSound))
    audiosour_ = source->getComponent<AudioSource>();
}

void PickPointScript::onTriggerEnter(Collider& other) {
  GameObject& entered = other.object();
  if (!entered.compareTag(tag::kPlayer)) return;
  player_ = &entered;
  p_ = entered.transform().position();
  r_ = entered.transform().rotation();
  const TaskScript* script = taskScriptOf(context().prefs().getInt(prefkey::kLevel));
  if (!script) return;
  auto* controller = entered.getComponent<PlayerController>();
  if (!controller) {
    context().log().warning("PickPointScript: the mother has no PlayerController");
    return;
  }
  runStep(*script, controller->counter());
}

void PickPointScript::runStep(const TaskScript& script, int step) {
  std::optional<ResolvedStep> resolved = resolveStep(script, step);
  if (!resolved) return;
  const bool isHeld = held();
  Trace& trace = context().trace();
  if (trace.on())
    trace.emit("task", {{"level", static_cast<long long>(script.level)},
                        {"step", static_cast<long long>(step)},
                        {"mode", std::string(modeName(isHeld, resolved->held))}});
  if (isHeld && resolved->held == Held::kSkipped) return;
  const bool keepPoint = isHeld && resolved->held == Held::kNotHidden;
  const StepScope scope = stepScope();
  for (const TaskAction& action : *resolved->actions) {
    if (keepPoint && action.act == Act::kHidePoint) continue;
    runAction(scope, action);
  }
}

StepScope PickPointScript::stepScope() {
  GameObject* who = player_.get();
  return StepScope{*this,
                   context().log(),
                   GameManager::instance(context()),
                   mother(),
                   who,
                   who ? who->getComponent<Animator>() : nullptr,
                   audiosour_.get(),
                   babyanim_.get(),
                   finishPoint_.get(),
                   placedObject_.get(),
                   cleanPacifier_.get(),
                   dirtyPacifier_.get(),
                   choosni_.get(),
                   myscript_,
                   pickSound_,
                   babyLaugh_};
}

PlayerController* PickPointScript::mother() const {
  if (GameObject* who = player_.get())
    if (auto* controller = who->getComponent<PlayerController>()) return controller;
  return PlayerController::instance(context());
}

Animator* PickPointScript::taggedPlayerAnimator() const {
  GameObject* who = world().findWithTag(tag::kPlayer);
  return who ? who->getComponent<Animator>() : nullptr;
}

void PickPointScript::setPlayerSlot(int slot, bool active) {
  if (PlayerController* controller = mother())
    controller->setSlotActive(slot, active);
  else
    context().log().warning("PickPointScript: no PlayerController for item slot " +
                            std::to_string(slot));
}

void PickPointScript::pickUp(double speed, double resetAfter) {
  Animator* animator = taggedPlayerAnimator();
  if (!animator) {
    context().log().warning("PickPointScript: no animator on the Player");
    return;
  }
  animator->setSpeed(speed);
  animator->setTrigger("pickup");
  if (resetAfter > 0) invoke("animationTime", resetAfter);
}

void PickPointScript::animationTime() {
  if (Animator* animator = taggedPlayerAnimator()) animator->setSpeed(kPickUpRestSpeed);
}

void PickPointScript::points() {
  PlayerController* controller = mother();
  if (controller && controller->points()) controller->points()->setActive(false);
}

void PickPointScript::DiaperThrow() {
  setPlayerSlot(slot::kUsedDiaper, false);
  context().log().info("Diaper Gone!!!");
}

void PickPointScript::powder1() {
  if (PlayerController* controller = mother()) {
    if (controller->powder()) controller->powder()->setActive(false);
    if (controller->powderCat()) controller->powderCat()->setActive(false);
  }
}

void PickPointScript::powder2() {
  PlayerController* controller = mother();
  if (controller && controller->powderCat()) controller->powderCat()->setActive(false);
}

}  // namespace cradle
