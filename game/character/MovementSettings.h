#pragma once
// Tuning of the first-person body: walking speeds, jump, the slope slow-down and the speed
// boost, plus the ground-check distances. Plain data owned by the controller.

#include <array>

#include "engine/input/KeyCode.h"

namespace cradle {

// Speed factor by slope angle in degrees: full speed on flat ground and downhill, falling
// linearly to nothing on a vertical wall.
struct SlopeCurve {
  struct Key {
    float angle;
    float factor;
  };
  std::array<Key, 3> keys{{{-90, 1}, {0, 1}, {90, 0}}};

  float evaluate(float angle) const;
};

struct MovementSettings {
  static constexpr float kSpeedBoostSeconds = 20;
  static constexpr float kBoostedPush = 1.2f;

  float BuffTime = 0;  // seconds of speed boost left, in game time
  float ForwardSpeed = 8;
  float BackwardSpeed = 4;
  float StrafeSpeed = 4;
  float RunMultiplier = 2;  // unused: this build has no run input
  KeyCode RunKey = KeyCode::LeftShift;
  float JumpForce = 30;
  SlopeCurve SlopeCurveModifier;
  float CurrentTargetSpeed = 8;

  bool boosted() const { return BuffTime > 0; }
  // Picks the target speed for joystick input (h, v); forward wins over strafing.
  void updateTargetSpeed(float h, float v);
};

struct AdvancedSettings {
  float groundCheckDistance = 0.01f;
  float stickToGroundHelperDistance = 0.5f;
  float slowDownRate = 20;  // unused
  bool airControl = false;
  float shellOffset = 0;  // shrinks the ground-check sphere below the capsule's radius
};

}  // namespace cradle
