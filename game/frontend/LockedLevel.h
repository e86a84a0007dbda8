#pragma once
// The cover over a locked level button: a tap on it shakes the button and shows the lock
// notice, so a locked level answers instead of ignoring the player. It sits on the button's
// lock cover, which the button hides once its level is open.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ComponentType;

class LockedLevel final : public Script<LockedLevel> {
 public:
  static const ComponentType& staticType();

  static constexpr double kShakeSeconds = 0.3;
  static constexpr float kShakeUnits = 8;

  void Tapped();

  ObjectRef notice;  // shown on a tap; it hides itself

 private:
  Routine shake();

  bool shaking_ = false;
};

}  // namespace cradle
