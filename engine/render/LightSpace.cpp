/*
 * Fits a directional light's clip space around the shadow casters: the direction becomes a pitch
 * and yaw, the casters' eight corners are turned into that view, and the box around them is scaled
 * to -1..1. A second matrix moves that range to 0..1 for sampling.
 */
#include "engine/render/LightSpace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cradle {

Mat4 lightViewProjection(Vec3 direction, const Bounds& casters) {
  const float toDegrees = 180 / std::numbers::pi_v<float>;
  const float pitch = std::asin(std::clamp(-direction.y, -1.f, 1.f)) * toDegrees;
  const float yaw = std::atan2(direction.x, direction.z) * toDegrees;
  const Mat4 view = Mat4::view({}, Quat::euler({pitch, yaw, 0}));
  Bounds box;
  for (int i = 0; i < 8; ++i)
    box.add(view.transformPoint({i & 1 ? casters.hi.x : casters.lo.x,
                                 i & 2 ? casters.hi.y : casters.lo.y,
                                 i & 4 ? casters.hi.z : casters.lo.z}));
  Mat4 ortho;
  const float axes[3][2] = {{box.lo.x, box.hi.x}, {box.lo.y, box.hi.y}, {box.lo.z, box.hi.z}};
  for (int a = 0; a < 3; ++a) {
    const float lo = axes[a][0], hi = axes[a][1];
    // A flat box would divide by zero, so its span counts as 1: lo = hi = 3 gives scale 2 and
    // offset -6, landing at 0.
    const float span = hi - lo > 1e-4f ? hi - lo : 1;
    ortho.at(a, a) = 2 / span;
    ortho.at(a, 3) = -(hi + lo) / span;
  }
  return ortho * view;
}

Mat4 clipToTexture() {
  return Mat4::translation({0.5f, 0.5f, 0.5f}) * Mat4::scaling({0.5f, 0.5f, 0.5f});
}

}  // namespace cradle
