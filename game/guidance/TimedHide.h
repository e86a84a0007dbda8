#pragma once
// A pop-up that hides itself `seconds` of game time after each time it is shown, such as
// the points pop-up of a finished care routine.

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class TimedHide final : public Script<TimedHide> {
 public:
  static const ComponentType& staticType();

  void onEnable() override;
  void onDisable() override;
  void Hide();

  float seconds = 1.5f;
};

}  // namespace cradle
