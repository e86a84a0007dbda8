#pragma once
// A layout probe: logs the four corners of its object's interface rectangle, in screen
// pixels (bottom-left, top-left, top-right, bottom-right), when the scene starts.

#include "engine/core/Describe.h"

namespace cradle {

class NewBehaviourScript final : public Script<NewBehaviourScript> {
 public:
  static const ComponentType& staticType();

  void onStart() override;
};

}  // namespace cradle
