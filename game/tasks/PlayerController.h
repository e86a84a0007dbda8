#pragma once
// The mother's task-point counter: which point of the level's chain she is heading for, the
// item slots and effects that the task steps switch, and the throw of the held diaper.
//
// The chain is the children of "checkPointParent" in child order; child n is reached with
// counter n. Entering a point runs its PickPointScript step first (the trigger volume's
// scripts hear an entry before the mother's), then this counter moves on. Each point shown
// by the counter is traced as "chain" {counter}.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class Animator;
class Context;
class Text;
class UIManage;

class PlayerController final : public Script<PlayerController> {
 public:
  static const ComponentType& staticType();
  // The single instance of the scene, or null.
  static PlayerController* instance(Context& context);

  int counter() const { return counter_; }
  // Item slot `index` (0..22), or null when the slot is missing or empty.
  GameObject* slot(int index) const;
  // Shows or hides item slot `index`; a missing slot is logged and skipped.
  void setSlotActive(int index, bool active);

  GameObject* milkParticle() const { return milkParticle_.get(); }
  GameObject* points() const { return points_.get(); }
  GameObject* checkPointParent() const { return checkPointParent_.get(); }
  GameObject* water1() const { return water1_.get(); }
  GameObject* openfeeder() const { return openfeeder_.get(); }
  GameObject* powder() const { return powder_.get(); }
  GameObject* powderCat() const { return powderCat_.get(); }
  GameObject* daiper() const { return daiper_.get(); }
  GameObject* diaperPos() const { return diaperPos_.get(); }
  GameObject* bathwater() const { return bathwater_.get(); }
  GameObject* bubblearticles() const { return bubblearticles_.get(); }
  UIManage* uiManage() const;

  bool holdingBall() const { return holdingBall_; }
  bool isxidxi() const { return isxidxi_; }
  // The water tap sets this so that its `next` re-shows the current point.
  void setIsxidxi(bool value) { isxidxi_ = value; }
  bool isOk() const { return isOk_; }

  // Named operations.
  void next();
  void ThrowButton();
  void TubWater();
  void infoOff();
  void completPanel();

  void onCreate() override;
  void onStart() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void passTaskPoint(GameObject& point);
  void passFinalPoint(GameObject& point);
  void showNotice(const char* text);
  void showChainPoint(int index);
  void raiseVideoLevel();
  void considerSpeedOffer();

  ObjectRef milkParticle_;
  ObjectRef points_;
  std::vector<ObjectRef> objects_;
  ObjectRef checkPointParent_;
  ObjectRef water1_;
  ObjectRef openfeeder_;
  int counter_ = 0;
  ObjectRef powder_;
  ObjectRef powderCat_;
  Ref<UIManage> uiManage_;
  ObjectRef infoImage_;
  Ref<Text> infoText_;
  ObjectRef daiper_;
  ObjectRef playercamera_;
  float ballThrowingForce_ = 500;
  bool holdingBall_ = true;
  ObjectRef player_;
  ObjectRef diaperPos_;
  ObjectRef bathwater_;
  ObjectRef bubblearticles_;
  Ref<Animator> anim_;
  bool isxidxi_ = false;
  bool isOk_ = false;
};

// Process-wide home of the single instance.
struct PlayerControllerInstance {
  Ref<PlayerController> instance;
};

}  // namespace cradle
