#pragma once
// The direction arrow's starting marker: the mother walking through it releases the arrow
// to the task points, once, since the marker then hides itself.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ArrowRotator;

class StepsArrowTrigger final : public Script<StepsArrowTrigger> {
 public:
  static const ComponentType& staticType();

  void onTriggerEnter(Collider& other) override;

  Ref<ArrowRotator> arrow;
};

}  // namespace cradle
