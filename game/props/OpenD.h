#pragma once
// A door leaf that swings open while the mother stands in the trigger volume: entering turns
// `door` to -90 degrees about its vertical axis, leaving turns it to 180 degrees, each turn
// starting 0.4 s after the event and lasting 1 s.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace cradle {

class OpenD final : public Script<OpenD> {
 public:
  static const ComponentType& staticType();

  static constexpr Vec3 kOpenAngles{0, -90, 0};
  static constexpr Vec3 kClosedAngles{0, 180, 0};
  static constexpr double kTurnDelay = 0.4;
  static constexpr double kTurnDuration = 1;

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void turn(Collider& other, Vec3 angles);

  ObjectRef door_;
};

}  // namespace cradle
