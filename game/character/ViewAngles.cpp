/*
 * Interpolates and wraps angles and aims transforms for the camera scripts, holding no state.
 */
#include "game/character/ViewAngles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace cradle {

namespace view {

namespace {
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
}  // namespace

float lerp(float from, float to, float t) {
  return from + (to - from) * std::clamp(t, 0.f, 1.f);
}

float lerpAngle(float from, float to, float t) {
  // From 350 to 10 the raw -340 becomes +20, so the turn crosses zero instead of going back round.
  float delta = std::fmod(to - from, 360.f);
  if (delta < 0) delta += 360;
  if (delta > 180) delta -= 360;
  return from + delta * std::clamp(t, 0.f, 1.f);
}

float signedAngle(float degrees) {
  // fmod keeps the sign of its input, so both ends need wrapping: 190 becomes -170 and -190
  // becomes 170.
  float a = std::fmod(degrees, 360.f);
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return a;
}

void lookAt(Transform& transform, Vec3 point) {
  const Vec3 d = point - transform.position();
  const float across = std::sqrt(d.x * d.x + d.z * d.z);
  if (across < 1e-6f && std::abs(d.y) < 1e-6f) return;
  const float yaw = std::atan2(d.x, d.z) * kDegrees;
  // Negated because positive pitch looks down: a point 10 below and 10 across gives 45.
  const float pitch = -std::atan2(d.y, across) * kDegrees;
  transform.setRotation(Quat::euler({pitch, yaw, 0}));
}

}  // namespace view
}  // namespace cradle
