#include "game/guidance/LookRotation.h"

#include <cmath>

namespace cradle {

namespace {

constexpr float kTiny = 1e-6f;

// The rotation whose matrix has the columns right, up and forward (orthonormal).
Quat fromBasis(Vec3 r, Vec3 u, Vec3 f) {
  const float trace = r.x + u.y + f.z;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    return Quat{0.25f * s, (u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s}.normalized();
  }
  if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
    return Quat{(u.z - f.y) / s, 0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s}.normalized();
  }
  if (u.y > f.z) {
    const float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
    return Quat{(f.x - r.z) / s, (u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s}.normalized();
  }
  const float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
  return Quat{(r.y - u.x) / s, (f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s}.normalized();
}

}  // namespace

std::optional<Quat> lookRotation(Vec3 direction) {
  constexpr Vec3 up{0, 1, 0};
  if (direction.length() < kTiny) return std::nullopt;
  const Vec3 forward = direction.normalized();
  Vec3 right = cross(up, forward);
  if (right.length() < kTiny) {
    // Straight up or down: the object's up axis lies level, on the side away from the turn.
    const Vec3 level{0, 0, forward.y > 0 ? -1.f : 1.f};
    right = cross(level, forward);
  }
  right = right.normalized();
  return fromBasis(right, cross(forward, right), forward);
}

}  // namespace cradle
