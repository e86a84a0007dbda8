#pragma once
// Rotations. Euler angles are in degrees and follow the left-handed, Y-up convention of the
// scene files: applied about Z, then X, then Y.

#include <cmath>
#include <numbers>

#include "engine/math/Vec3.h"

namespace cradle {

struct Quat {
  float w = 1, x = 0, y = 0, z = 0;

  static Quat angleAxis(float degrees, Vec3 axis) {
    Vec3 a = axis.normalized();
    float half = degrees * std::numbers::pi_v<float> / 360.f;
    float s = std::sin(half);
    return {std::cos(half), a.x * s, a.y * s, a.z * s};
  }
  static Quat euler(Vec3 degrees) {
    return angleAxis(degrees.y, {0, 1, 0}) * angleAxis(degrees.x, {1, 0, 0}) *
           angleAxis(degrees.z, {0, 0, 1});
  }

  Quat operator*(Quat o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
  }
  Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.f;
    return v + t * w + cross(u, t);
  }
  Quat inverse() const { return {w, -x, -y, -z}; }
  Quat normalized() const {
    float n = std::sqrt(w * w + x * x + y * y + z * z);
    return n > 1e-9f ? Quat{w / n, x / n, y / n, z / n} : Quat{};
  }
  // Degrees, each in [0, 360).
  Vec3 eulerAngles() const;
};

float angleBetween(Quat a, Quat b);  // degrees

}  // namespace cradle
