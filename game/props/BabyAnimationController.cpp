#include "game/props/BabyAnimationController.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Context.h"
#include "engine/core/Describe.h"

namespace cradle {

const ComponentType& BabyAnimationController::staticType() {
  static const ComponentType type =
      describe<BabyAnimationController>("BabyAnimationController")
          .field("anim", &BabyAnimationController::anim_)
          .op("AnimationControlExcited", &BabyAnimationController::AnimationControlExcited)
          .build();
  return type;
}

void BabyAnimationController::onStart() {
  if (auto* clips = object().getComponent<ClipAnimation>()) anim_ = clips;
}

void BabyAnimationController::AnimationControlExcited() {
  if (ClipAnimation* clips = anim_.get())
    clips->play("Excited");
  else
    context().log().warning("BabyAnimationController: no clip animation on '" + object().path() +
                            "'");
}

}  // namespace cradle
