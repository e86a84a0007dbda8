#include "game/autopilot/Steering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cradle {

namespace {

// A share of the error per frame turns smoothly into the heading; the cap keeps a U-turn
// from snapping round in a few frames.
constexpr float kTurnShare = 0.3f;
constexpr float kMaxTurnDegrees = 6;
// Full push while roughly facing the point, a slow walk in a bend, none when facing away.
constexpr float kStraightDegrees = 20;
constexpr float kBendDegrees = 60;
constexpr float kBendPush = 0.35f;

float headingOf(Vec3 v) {
  return std::atan2(v.x, v.z) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

float headingError(Vec3 forward, Vec3 from, Vec3 to) {
  const Vec3 toward{to.x - from.x, 0, to.z - from.z};
  if (toward.length() < 1e-6f || Vec3{forward.x, 0, forward.z}.length() < 1e-6f) return 0;
  float error = headingOf(toward) - headingOf(forward);
  while (error > 180)
    error -= 360;
  while (error <= -180)
    error += 360;
  return error;
}

SteerAxes steerToward(float headingErrorDegrees, float sensitivity) {
  SteerAxes axes;
  const float turn =
      std::clamp(headingErrorDegrees * kTurnShare, -kMaxTurnDegrees, kMaxTurnDegrees);
  axes.mouseX = sensitivity > 0 ? turn / sensitivity : 0;
  const float off = std::abs(headingErrorDegrees);
  axes.vertical = off <= kStraightDegrees ? 1 : off <= kBendDegrees ? kBendPush : 0;
  return axes;
}

}  // namespace cradle
