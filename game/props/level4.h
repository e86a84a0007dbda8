#pragma once
// The diaper pile of level 4: when the mother walks into it (its object tagged "level4")
// she picks the diaper up into her hand (the PlayerController's `daiper`), ready to throw.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class level4 final : public Script<level4> {
 public:
  static constexpr int kLevel = 4;

  static const ComponentType& staticType();

  GameObject* player() const { return player_.get(); }

  void onTriggerEnter(Collider& other) override;

  void animationTime();  // bound in the scene: the mother's animator back to normal speed

 private:
  ObjectRef player_;
  ObjectRef diaper1_;
};

}  // namespace cradle
