#pragma once
// A diagnostic walker: each physics step it sets its rigid body's horizontal velocity from
// the "Horizontal" and "Vertical" input axes times `speed` (world X and Z), and it logs
// "entered <trigger>" / "left <trigger>" for the trigger volumes it passes, so a fixture
// scene and an input script show movement and trigger notifications in the trace.

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class AxisWalker final : public Script<AxisWalker> {
 public:
  static const ComponentType& staticType();

  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  float speed_ = 2;
};

}  // namespace cradle
