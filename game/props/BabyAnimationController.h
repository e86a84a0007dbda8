#pragma once
// The baby's canned clips, played on its clip-based animation.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ClipAnimation;

class BabyAnimationController final : public Script<BabyAnimationController> {
 public:
  static const ComponentType& staticType();

  void AnimationControlExcited();

  void onStart() override;

 private:
  Ref<ClipAnimation> anim_;
};

}  // namespace cradle
