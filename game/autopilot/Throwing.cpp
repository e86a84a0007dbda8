/*
 * Solves drag-free projectile motion for the launch angle, and reads the angle of a look direction
 * for comparison.
 */
#include "game/autopilot/Throwing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cradle {

namespace {
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
}  // namespace

std::optional<float> throwElevation(Vec3 from, Vec3 to, float speed, float gravity) {
  const float d = Vec3{to.x - from.x, 0, to.z - from.z}.length();
  const float h = to.y - from.y;
  if (!(speed > 0) || !(gravity > 0)) return std::nullopt;
  if (d < 1e-4f) return h >= 0 ? 90.f : -90.f;
  const float v2 = speed * speed;
  const float root = v2 * v2 - gravity * (gravity * d * d + 2 * h * v2);
  if (root < 0) return std::nullopt;
  // The minus sign picks the flatter arc. Speed 10, gravity 10, distance 10, no height: root is 0,
  // giving 45 degrees.
  return std::atan((v2 - std::sqrt(root)) / (gravity * d)) * kDegrees;
}

float elevationOf(Vec3 forward) {
  const Vec3 n = forward.normalized();
  return std::asin(std::clamp(n.y, -1.f, 1.f)) * kDegrees;
}

}  // namespace cradle
