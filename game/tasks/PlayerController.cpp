/*
 * Moves the mother along a chain of task points by keeping a counter that doubles as the child
 * index of the point to show. A trigger entry is sorted by tag: a task point advances the counter
 * and reveals the next child, while a final point schedules the level's completion. Both raise the
 * stored video level and set isOk_, which gates the speed offer. Separately, holdingBall_ ties
 * fixedUpdate to ThrowButton: the diaper is pinned each physics step until a throw clears the
 * flag.
 */
#include "game/tasks/PlayerController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/ItemSlots.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/StoredCount.h"
#include "game/core/Tags.h"
#include "game/runtime/UIManage.h"

namespace cradle {

namespace {

constexpr const char* kGoOnNotice = "去下一个任务点";
constexpr const char* kMadeItNotice = "很好，你做到了。";
constexpr double kNoticeSeconds = 2;
constexpr double kCompleteDelay = 2;
// A point passed on every fifth level offers the speed boost when a draw of 0..99 is <= 50.
constexpr int kSpeedOfferLevelStep = 5;
constexpr int kSpeedOfferMaxDraw = 50;

}  // namespace

// The described type is built once, on the first call. The names given to op() are the strings
// that invoke() uses below, so renaming "infoOff" or "completPanel" here means changing those
// calls too.
const ComponentType& PlayerController::staticType() {
  static const ComponentType type =
      describe<PlayerController>("PlayerController")
          .field("milkParticle", &PlayerController::milkParticle_)
          .field("points", &PlayerController::points_)
          .field("objects", &PlayerController::objects_)
          .field("checkPointParent", &PlayerController::checkPointParent_)
          .field("water1", &PlayerController::water1_)
          .field("openfeeder", &PlayerController::openfeeder_)
          .field("counter", &PlayerController::counter_)
          .field("powder", &PlayerController::powder_)
          .field("powderCat", &PlayerController::powderCat_)
          .field("uiManage", &PlayerController::uiManage_)
          .field("infoImage", &PlayerController::infoImage_)
          .field("infoText", &PlayerController::infoText_)
          .field("daiper", &PlayerController::daiper_)
          .field("playercamera", &PlayerController::playercamera_)
          .field("ballThrowingForce", &PlayerController::ballThrowingForce_)
          .field("holdingBall", &PlayerController::holdingBall_)
          .field("player", &PlayerController::player_)
          .field("diaperPos", &PlayerController::diaperPos_)
          .field("bathwater", &PlayerController::bathwater_)
          .field("bubblearticles", &PlayerController::bubblearticles_)
          .field("anim", &PlayerController::anim_)
          .field("isxidxi", &PlayerController::isxidxi_)
          .field("isOk", &PlayerController::isOk_)
          .op("next", &PlayerController::next)
          .op("ThrowButton", &PlayerController::ThrowButton)
          .op("TubWater", &PlayerController::TubWater)
          .op("infoOff", &PlayerController::infoOff)
          .op("completPanel", &PlayerController::completPanel)
          .build();
  return type;
}

PlayerController* PlayerController::instance(Context& context) {
  return context.global<PlayerControllerInstance>().instance.get();
}

// The range check comes before the access, so -1 or an index equal to the size gives null, the
// same answer as a slot whose reference is empty.
GameObject* PlayerController::slot(int index) const {
  if (index < 0 || index >= static_cast<int>(objects_.size())) return nullptr;
  return objects_[index].get();
}

void PlayerController::setSlotActive(int index, bool active) {
  if (GameObject* item = slot(index)) {
    item->setActive(active);
    return;
  }
  context().log().warning("PlayerController: no item in slot " + std::to_string(index));
}

// The linked reference wins over the shared instance. The result can still be null, so callers
// test it before use.
UIManage* PlayerController::uiManage() const {
  if (UIManage* ui = uiManage_.get()) return ui;
  return UIManage::instance(context());
}

// The first controller to register stays the instance; a later one leaves a stored reference
// alone.
void PlayerController::onCreate() {
  auto& single = context().global<PlayerControllerInstance>();
  if (!single.instance) single.instance = this;
}

// A parent found by name replaces the linked one. If the search fails, the field keeps the value
// it had.
void PlayerController::onStart() {
  if (GameObject* parent = world().find(objname::kCheckPointParent)) checkPointParent_ = parent;
}

// Repeats on every physics step while the diaper is held, so a body that turns up on it later is
// made kinematic as well.
void PlayerController::fixedUpdate() {
  if (!holdingBall_) return;
  GameObject* diaper = slot(slot::kThrowableDiaper);
  if (!diaper) return;
  if (auto* body = diaper->getComponentInChildren<RigidBody>(true)) body->setKinematic(true);
}

// isOk_ is cleared first so that it speaks for this entry alone. Only a pass sets it again, so a
// collider with neither tag ends with false and brings no speed offer.
void PlayerController::onTriggerEnter(Collider& other) {
  isOk_ = false;
  GameObject& entered = other.object();
  if (entered.compareTag(tag::kCheckPoint)) passTaskPoint(entered);
  if (entered.compareTag(tag::kFinalPoint)) passFinalPoint(entered);
  if (isOk_) considerSpeedOffer();
}

// The counter moves before the lookup: leaving with counter 3 makes it 4 and shows child 4. Child
// 0 is therefore never shown from here while the counter starts at 0.
void PlayerController::passTaskPoint(GameObject& point) {
  point.setActive(false);
  ++counter_;
  context().log().info("In Counter: " + std::to_string(counter_));
  showNotice(kGoOnNotice);
  showChainPoint(counter_);
  invoke("infoOff", kNoticeSeconds);
  isOk_ = true;
  raiseVideoLevel();
}

// The counter stays put and no further child is shown, since the chain ends here. The completion
// runs through the scheduled "completPanel", not directly.
void PlayerController::passFinalPoint(GameObject& point) {
  point.setActive(false);
  showNotice(kMadeItNotice);
  invoke("infoOff", kNoticeSeconds);
  invoke("completPanel", kCompleteDelay);
  if (GameObject* popup = points_.get()) popup->setActive(true);
  raiseVideoLevel();
  isOk_ = true;
}

// Advances the chain without a trigger entry. With isxidxi_ set, a counter of 5 stays 5 and child
// 5 is shown again; the flag is used up, so the following call goes on to 6. No speed offer is
// considered on this path.
void PlayerController::next() {
  if (isxidxi_)
    isxidxi_ = false;
  else
    ++counter_;
  context().log().info("In Counter: " + std::to_string(counter_));
  showNotice(kGoOnNotice);
  showChainPoint(counter_);
  invoke("infoOff", kNoticeSeconds);
  isOk_ = true;
  raiseVideoLevel();
}

void PlayerController::showNotice(const char* text) {
  if (GameObject* panel = infoImage_.get()) panel->setActive(true);
  if (Text* notice = infoText_.get()) notice->setText(text);
}

void PlayerController::showChainPoint(int index) {
  Trace& trace = context().trace();
  if (trace.on()) trace.emit("chain", {{"counter", static_cast<long long>(index)}});
  GameObject* parent = checkPointParent_.get();
  // The sign is tested before the cast, because a negative index would turn into a huge size_t.
  GameObject* point = parent && index >= 0 ? parent->child(static_cast<size_t>(index)) : nullptr;
  if (!point) {
    // The scenes end every chain with its final point, so this is a scene fault.
    context().log().warning("PlayerController: checkPointParent has no task point " +
                            std::to_string(index));
    return;
  }
  point->setActive(true);
}

void PlayerController::raiseVideoLevel() {
  raiseStoredCount(context().prefs(), prefkey::kVideoLevel);
}

// The level test comes before the draw, so level 7 uses no random number, while level 10 (and
// level 0, as 0 % 5 is 0) does. The scene is tested after the draw, so other scenes still use one
// up. A draw of 50 passes and 51 does not.
void PlayerController::considerSpeedOffer() {
  if (context().prefs().getInt(prefkey::kLevel) % kSpeedOfferLevelStep != 0) return;
  int draw = context().random().range(0, 100);
  if (draw > kSpeedOfferMaxDraw || context().scenes().current() != scene::kSurvivalMode) return;
  if (UIManage* ui = uiManage())
    ui->showSpeed();
  else
    context().log().warning("PlayerController: no UIManage for the speed offer");
}

// The diaper comes from the slots of the controller found on player_, which need not be this
// object. A throw adds the rigid body, so a diaper that already has one is refused.
void PlayerController::ThrowButton() {
  PlayerController* carrier = player_ ? player_->getComponent<PlayerController>() : nullptr;
  GameObject* diaper = carrier ? carrier->slot(slot::kThrowableDiaper) : nullptr;
  if (!diaper) {
    context().log().warning("PlayerController: nothing to throw in slot 19");
    return;
  }
  if (diaper->getComponent<RigidBody>()) {
    // Still in flight or not yet returned to the hand: one body per diaper.
    context().log().warning("PlayerController: the diaper already has a rigid body");
    return;
  }
  auto* body = diaper->addComponent<RigidBody>();
  body->setKinematic(false);
  // Without this the next fixedUpdate could make the body kinematic again and stop the throw.
  // Nothing else in this class sets the flag back to true.
  holdingBall_ = false;
  body->setUseGravity(true);
  // The body already exists and has gravity at this point, so without a camera the diaper is
  // released but gets no push.
  if (!playercamera_) {
    context().log().warning("PlayerController: no playercamera to aim the throw");
    return;
  }
  body->addForce(playercamera_->transform().forward() * ballThrowingForce_, ForceMode::Force);
  context().log().info("here");
}

void PlayerController::TubWater() {
  if (Animator* animator = anim_.get())
    animator->play("wateranim");
  else
    context().log().warning("PlayerController: no animator for TubWater");
}

void PlayerController::infoOff() {
  if (GameObject* panel = infoImage_.get()) panel->setActive(false);
}

void PlayerController::completPanel() {
  if (UIManage* ui = uiManage())
    ui->Complete();
  else
    context().log().warning("PlayerController: no UIManage to complete the level");
}

}  // namespace cradle
