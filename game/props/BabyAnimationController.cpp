/*
 * Plays one of three fixed clips when the matching registered operation is called. The operations
 * differ only in the clip name they hand to playClip, which uses the animation that onStart found
 * or that the `anim` field supplied.
 */
#include "game/props/BabyAnimationController.h"

#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"

namespace cradle {

const ComponentType& BabyAnimationController::staticType() {
  using B = BabyAnimationController;
  static const ComponentType type = describe<B>("BabyAnimationController")
                                        .field("anim", &B::anim_)
                                        .op("AnimationControlExcited", &B::AnimationControlExcited)
                                        .op("AnimationControlIdeal", &B::AnimationControlIdeal)
                                        .op("AnimationControlSitting", &B::AnimationControlSitting)
                                        .build();
  return type;
}

void BabyAnimationController::onStart() {
  // An animation on this object replaces the one set in the field; without one, the field's value
  // stays in use.
  if (auto* clips = object().getComponent<ClipAnimation>()) anim_ = clips;
}

void BabyAnimationController::AnimationControlExcited() {
  playClip("Excited");
}

void BabyAnimationController::AnimationControlIdeal() {
  playClip("Take 001");
}

void BabyAnimationController::AnimationControlSitting() {
  playClip("Sitting Clap");
}

// The reference is resolved at each call, so a missing animation costs a warning and the clip is
// skipped.
void BabyAnimationController::playClip(const char* clip) {
  if (ClipAnimation* clips = anim_.get())
    clips->play(clip);
  else
    context().log().warning("BabyAnimationController: no clip animation on '" + object().path() +
                            "'");
}

}  // namespace cradle
