#include "engine/math/Quat.h"

#include <algorithm>

namespace cradle {

namespace {
constexpr float kDeg = 180.f / std::numbers::pi_v<float>;

float wrap360(float degrees) {
  float r = std::fmod(degrees, 360.f);
  if (r < 0) r += 360.f;
  return r >= 360.f ? 0.f : r;
}
}  // namespace

Vec3 Quat::eulerAngles() const {
  // Inverse of euler(): rotation matrix terms of Ry * Rx * Rz.
  float sinX = std::clamp(2.f * (w * x - y * z), -1.f, 1.f);
  float ex = std::asin(sinX);
  float ey, ez;
  if (std::fabs(sinX) < 0.9999f) {
    ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
    ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
  } else {  // gimbal lock: fold Z into Y
    ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
    ez = 0;
  }
  return {wrap360(ex * kDeg), wrap360(ey * kDeg), wrap360(ez * kDeg)};
}

float angleBetween(Quat a, Quat b) {
  float d = std::fabs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
  return 2.f * std::acos(std::min(d, 1.f)) * kDeg;
}

}  // namespace cradle
