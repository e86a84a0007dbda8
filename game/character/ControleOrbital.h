#pragma once
// Tilts its object up and down by the vertical look axis, within -30..60 degrees of pitch.

#include "engine/core/Describe.h"

namespace cradle {

class ControleOrbital final : public Script<ControleOrbital> {
 public:
  static constexpr float kLowestPitch = -30;
  static constexpr float kHighestPitch = 60;

  static const ComponentType& staticType();

  float vertical() const { return vertical_; }

  void onStart() override;
  void update() override;

 private:
  float vertical_ = 0;  // degrees, positive tilts down
  float velcoidadeDeGiro_ = 4;
};

}  // namespace cradle
