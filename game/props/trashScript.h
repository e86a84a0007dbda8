#pragma once
// The diaper basket and the surfaces that catch missed throws. On the basket (its object
// tagged "basket", a trigger volume at its mouth) every diaper that falls in counts a hit
// and goes back to the mother's hand; the tenth hit of the level ends it. On a catching
// surface (a floor or wall collider, not a trigger, not tagged "basket") a diaper that
// hits it goes back to the hand without a count.
//
// The thrown diaper is item slot 19 of the mother's PlayerController, tagged "diaper"; the
// hit count and its score text (`countbasket`, `basketpoint`) live in the GameManager.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class AudioSource;
class UIManage;

class trashScript final : public Script<trashScript> {
 public:
  static const ComponentType& staticType();

  bool basketbool() const { return basketbool_; }
  int GoalsConceded() const { return GoalsConceded_; }

  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(Collider& other) override;

  void OFFcylinder();
  void completPanel();

 private:
  void scoreHit();

  int outof_ = 10;
  bool basketbool_ = false;
  Ref<UIManage> uiManage_;
  ObjectRef cylinder_;
  int ThisGoalCount_ = 10;
  int GoalsConceded_ = 0;
  Ref<AudioSource> audio_;
};

}  // namespace cradle
