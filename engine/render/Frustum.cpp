#include "engine/render/Frustum.h"

#include <algorithm>

namespace cradle {

void Bounds::add(Vec3 p) {
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
}

void Bounds::add(const Bounds& b) {
  if (b.empty()) return;
  add(b.lo);
  add(b.hi);
}

Bounds transformedBounds(const Mat4& model, Vec3 half) {
  Bounds out;
  for (int i = 0; i < 8; ++i)
    out.add(model.transformPoint(
        {i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z}));
  return out;
}

// Gribb and Hartmann: each plane is the last row plus or minus one of the others.
Frustum::Frustum(const Mat4& m) {
  for (int axis = 0; axis < 3; ++axis)
    for (int side = 0; side < 2; ++side) {
      auto& plane = planes_[static_cast<size_t>(axis * 2 + side)];
      const float sign = side == 0 ? 1.f : -1.f;
      for (int c = 0; c < 4; ++c)
        plane[static_cast<size_t>(c)] = m.at(3, c) + sign * m.at(axis, c);
    }
}

bool Frustum::canSee(const Bounds& box) const {
  for (const auto& p : planes_) {
    // The box corner farthest along the plane's normal.
    const float x = p[0] >= 0 ? box.hi.x : box.lo.x;
    const float y = p[1] >= 0 ? box.hi.y : box.lo.y;
    const float z = p[2] >= 0 ? box.hi.z : box.lo.z;
    if (p[0] * x + p[1] * y + p[2] * z + p[3] < 0) return false;
  }
  return true;
}

}  // namespace cradle
