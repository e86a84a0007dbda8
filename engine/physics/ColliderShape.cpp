/*
 * Checks collider dimensions and applies an object's scale to them. shapeProblem() only describes
 * what is wrong, while scaledShape() accepts the same bad input and returns finite dimensions of
 * at least kMinExtent, so neither depends on the other having run.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace cradle {

namespace {

// Below this a dimension is raised to it, so every shape keeps a volume Bullet can handle.
constexpr float kMinExtent = 1e-3f;

// Zero passes: it is no error here, and usable() later raises it to kMinExtent.
bool bad(float v) {
  return !std::isfinite(v) || v < 0;
}

// Finiteness is tested first because std::max(NaN, kMinExtent) would return the NaN.
float usable(float v) {
  return std::isfinite(v) ? std::max(std::fabs(v), kMinExtent) : kMinExtent;
}

float axisOf(Vec3 v, int axis) {
  return axis == 0 ? v.x : axis == 2 ? v.z : v.y;
}

}  // namespace

std::string shapeProblem(const ColliderShape& shape) {
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      if (bad(shape.size.x) || bad(shape.size.y) || bad(shape.size.z))
        return "size must be finite and not negative";
      return {};
    case ColliderShape::Kind::Sphere:
      return bad(shape.radius) ? "radius must be finite and not negative" : std::string();
    case ColliderShape::Kind::Capsule:
      if (bad(shape.radius)) return "radius must be finite and not negative";
      if (bad(shape.height)) return "height must be finite and not negative";
      if (shape.axis < 0 || shape.axis > 2) return "direction must be 0 (X), 1 (Y) or 2 (Z)";
      return {};
  }
  return {};
}

ColliderShape scaledShape(const ColliderShape& shape, Vec3 scale) {
  const Vec3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  ColliderShape out = shape;
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      out.size = {usable(shape.size.x * s.x), usable(shape.size.y * s.y),
                  usable(shape.size.z * s.z)};
      break;
    case ColliderShape::Kind::Sphere:
      out.radius = usable(shape.radius * std::max({s.x, s.y, s.z}));
      break;
    case ColliderShape::Kind::Capsule: {
      // Settled before `across` and axisOf() use it, so both work from the same axis.
      out.axis = shape.axis >= 0 && shape.axis <= 2 ? shape.axis : 1;
      const float across = out.axis == 0   ? std::max(s.y, s.z)
                           : out.axis == 1 ? std::max(s.x, s.z)
                                           : std::max(s.x, s.y);
      out.radius = usable(shape.radius * across);
      // A capsule cannot be shorter than its two caps. Radius 0.5 and height 2 along Y under scale
      // (3, 1, 1) give radius 1.5 and a scaled height of 2, which is raised to 3: all caps, with
      // capsuleHalfSpan() 0.
      out.height = std::max(usable(shape.height * axisOf(s, out.axis)), 2 * out.radius);
      break;
    }
  }
  return out;
}

}  // namespace cradle
