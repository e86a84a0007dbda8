#pragma once
// The baby's canned clips, played on its clip-based animation.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ClipAnimation;

class BabyAnimationController final : public Script<BabyAnimationController> {
 public:
  static const ComponentType& staticType();

  void AnimationControlExcited();  // the pick points
  void AnimationControlIdeal();    // bound in the scene
  void AnimationControlSitting();  // bound in the scene

  void onStart() override;

 private:
  void playClip(const char* clip);

  Ref<ClipAnimation> anim_;
};

}  // namespace cradle
