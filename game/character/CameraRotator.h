#pragma once
// Turns its object freely by both look axes, the pitch kept within about +-50 degrees.

#include "engine/core/Describe.h"

namespace cradle {

class CameraRotator final : public Script<CameraRotator> {
 public:
  static constexpr float kPitchLimit = 50;
  static constexpr float kPitchHold = 49;  // where an overshoot is put back

  static const ComponentType& staticType();

  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }

  void update() override;

 private:
  float speedH_ = 2;
  float speedV_ = 2;
  float yaw_ = 0;
  float pitch_ = 0;
};

}  // namespace cradle
