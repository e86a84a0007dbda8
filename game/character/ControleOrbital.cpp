#include "game/character/ControleOrbital.h"

#include <algorithm>
#include <cmath>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/character/ViewAngles.h"

namespace cradle {

const ComponentType& ControleOrbital::staticType() {
  using C = ControleOrbital;
  static const ComponentType type =
      describe<C>("ControleOrbital").field("velcoidadeDeGiro", &C::velcoidadeDeGiro_).build();
  return type;
}

void ControleOrbital::onStart() {
  // Read as a signed angle: a slight upward tilt (350) is -10, not a pitch far past the limit.
  vertical_ = view::signedAngle(object().transform().localEulerAngles().x);
}

void ControleOrbital::update() {
  const float look = context().input().axis(InputAxis::MouseY);
  vertical_ = std::fmod(vertical_ - look * velcoidadeDeGiro_, 360.f);
  vertical_ = std::clamp(vertical_, kLowestPitch, kHighestPitch);
  object().transform().setLocalRotation(Quat::angleAxis(vertical_, {1, 0, 0}));
}

}  // namespace cradle
