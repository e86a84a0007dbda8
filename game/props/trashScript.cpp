/*
 * Turns diaper contacts into basket hits or plain returns. A trigger contact must pass the tag and
 * limit checks; the diaper then goes back through returnDiaperToHand, and if that succeeds
 * scoreHit raises the count shared in the GameManager. A solid collision only returns the diaper.
 * Hiding the cylinder and ending the level happen later, through operations invoked by name, so
 * those names must match the ones registered in staticType.
 */
#include "game/props/trashScript.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/context/Context.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/core/Tags.h"
#include "game/props/DiaperReturn.h"
#include "game/props/HandRefill.h"
#include "game/runtime/GameManager.h"
#include "game/runtime/UIManage.h"

namespace cradle {

namespace {

constexpr int kHitsToComplete = 10;  // level-wide, over every basket of the scene
constexpr double kHitEffect = 0.3;
constexpr double kCompletionDelay = 1;

}  // namespace

const ComponentType& trashScript::staticType() {
  using T = trashScript;
  static const ComponentType type = describe<T>("trashScript")
                                        .field("outof", &T::outof_)
                                        .field("basketbool", &T::basketbool_)
                                        .field("uiManage", &T::uiManage_)
                                        .field("cylinder", &T::cylinder_)
                                        .field("ThisGoalCount", &T::ThisGoalCount_)
                                        .field("GoalsConceded", &T::GoalsConceded_)
                                        .field("audio", &T::audio_)
                                        .op("OFFcylinder", &T::OFFcylinder)
                                        .op("completPanel", &T::completPanel)
                                        .build();
  return type;
}

void trashScript::onTriggerEnter(Collider& other) {
  GameObject& landed = other.object();
  if (!landed.compareTag(tag::kDiaper) || !object().compareTag(tag::kBasket)) return;
  // basketbool_ closes the basket that completed the level, while GoalsConceded_ caps what this
  // one basket accepts, apart from the level-wide count.
  if (basketbool_ || GoalsConceded_ >= ThisGoalCount_) return;
  ++GoalsConceded_;
  if (!props::returnDiaperToHand(landed)) return;
  scoreHit();
}

void trashScript::scoreHit() {
  if (AudioSource* sound = audio_.get()) sound->play();
  GameManager* manager = GameManager::instance(context());
  if (!manager) {
    context().log().error("trashScript on '" + object().path() +
                          "': there is no GameManager to count the hit");
    return;
  }
  // The old count is kept to recognise the hit that crosses the goal: going from 9 to 10 schedules
  // completPanel, going from 10 to 11 does not.
  const int before = manager->countbasket++;
  props::setShown(cylinder_.get(), true);
  invoke("OFFcylinder", kHitEffect);
  // outof_ is only the total on display; the goal tested below is kHitsToComplete, so the two have
  // to agree.
  if (Text* score = manager->basketpoint.get())
    score->setText(std::to_string(manager->countbasket) + "/" + std::to_string(outof_));
  // The count is shared by every basket: only the hit that reaches the goal ends the level.
  if (before < kHitsToComplete && manager->countbasket >= kHitsToComplete) {
    basketbool_ = true;
    invoke("completPanel", kCompletionDelay);
  }
}

void trashScript::onCollisionEnter(Collider& other) {
  GameObject& landed = other.object();
  if (!landed.compareTag(tag::kDiaper)) return;
  context().log().info("inQUAD");
  props::returnDiaperToHand(landed);
}

void trashScript::OFFcylinder() {
  props::setShown(cylinder_.get(), false);
}

void trashScript::completPanel() {
  UIManage* ui = uiManage_.get();
  // The basket's own reference wins, and the single instance is the fallback.
  if (!ui) ui = UIManage::instance(context());
  if (!ui) {
    context().log().error("trashScript on '" + object().path() + "': there is no UIManage");
    return;
  }
  ui->CompleteWait();
}

}  // namespace cradle
