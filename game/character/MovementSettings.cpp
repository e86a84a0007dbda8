/*
 * Turns slope angles into speed factors and joystick input into a target speed.
 */
#include "game/character/MovementSettings.h"

namespace cradle {

float SlopeCurve::evaluate(float angle) const {
  if (angle <= keys.front().angle) return keys.front().factor;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // At 45 degrees, between keys (0, 1) and (90, 0), this gives 1 - 45 / 90 = 0.5.
    if (angle <= b.angle)
      return a.factor + (b.factor - a.factor) * (angle - a.angle) / (b.angle - a.angle);
  }
  return keys.back().factor;
}

void MovementSettings::updateTargetSpeed(float h, float v) {
  // Without input the last target speed stays.
  if (h == 0 && v == 0) return;
  // Later tests override earlier ones, so backward also beats strafing.
  if (h != 0) CurrentTargetSpeed = StrafeSpeed;
  if (v < 0) CurrentTargetSpeed = BackwardSpeed;
  if (v > 0) CurrentTargetSpeed = ForwardSpeed;
}

}  // namespace cradle
