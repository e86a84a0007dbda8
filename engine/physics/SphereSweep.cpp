#include "engine/physics/SphereSweep.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/ClosestPoints.h"

namespace cradle {

namespace {

// The first t in [0, 1] at which |o + t d - c| = r, entering; 0 when o is already within r.
std::optional<float> enterSphere(Vec3 o, Vec3 d, Vec3 c, float r) {
  const Vec3 m = o - c;
  const float outside = dot(m, m) - r * r;
  if (outside <= 0) return 0.f;
  const float a = dot(d, d), b = dot(m, d);
  if (a == 0 || b >= 0) return std::nullopt;  // still, or moving away
  const float discriminant = b * b - a * outside;
  if (discriminant < 0) return std::nullopt;
  const float t = (-b - std::sqrt(discriminant)) / a;
  if (t > 1) return std::nullopt;
  return std::max(t, 0.f);
}

// The same for a capsule whose segment runs along coordinate `axis` from `lo` to `hi`,
// through `centre` in the other two coordinates. A path that meets the round side outside
// the segment's span can only come in through an end sphere, which it meets first.
std::optional<float> enterCapsule(Vec3 o, Vec3 d, int axis, float lo, float hi, Vec3 centre,
                                  float r) {
  const int i = (axis + 1) % 3, j = (axis + 2) % 3;
  const float px = o[i] - centre[i], py = o[j] - centre[j];
  const float vx = d[i], vy = d[j];
  const float outside = px * px + py * py - r * r;
  std::optional<float> side;
  if (outside <= 0) {
    side = 0.f;
  } else {
    const float a = vx * vx + vy * vy, b = px * vx + py * vy;
    const float discriminant = b * b - a * outside;
    if (a > 0 && b < 0 && discriminant >= 0) {
      const float t = (-b - std::sqrt(discriminant)) / a;
      if (t <= 1) side = std::max(t, 0.f);
    }
  }
  if (side) {
    const float along = o[axis] + *side * d[axis];
    if (along >= lo && along <= hi) return side;
  }
  Vec3 low = centre, high = centre;
  low[axis] = lo;
  high[axis] = hi;
  const std::optional<float> a = enterSphere(o, d, low, r), b = enterSphere(o, d, high, r);
  if (a && b) return std::min(*a, *b);
  return a ? a : b;
}

// A box of half extents h grown by r is a rounded box: faces, edges (capsules along the
// box's edges) and corners. Enter the grown square box first; where that entry lies beyond
// the box on two or three axes, the rounded edges meeting there decide.
std::optional<float> enterRoundedBox(Vec3 o, Vec3 d, Vec3 h, float r) {
  const auto inside = clipToSlabs(o, d, h + Vec3{r, r, r});
  if (!inside) return std::nullopt;
  const float enter = inside->first;
  const Vec3 q = o + d * enter;
  std::array<int, 3> beyond{};
  int count = 0;
  for (int a = 0; a < 3; ++a)
    if (std::abs(q[a]) > h[a]) beyond[count++] = a;
  if (count <= 1) return enter;
  Vec3 corner{};
  for (int a = 0; a < 3; ++a)
    corner[a] = std::copysign(h[a], q[a]);
  auto edgeAlong = [&](int axis) { return enterCapsule(o, d, axis, -h[axis], h[axis], corner, r); };
  if (count == 2) return edgeAlong(3 - beyond[0] - beyond[1]);
  std::optional<float> first;
  for (int axis = 0; axis < 3; ++axis)
    if (std::optional<float> t = edgeAlong(axis); t && (!first || *t < *first)) first = t;
  return first;
}

Vec3 closestOnShape(const ColliderShape& shape, Vec3 p) {
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return closestInBox(p, shape.size * 0.5f);
    case ColliderShape::Kind::Sphere:
      return p.normalized() * shape.radius;
    case ColliderShape::Kind::Capsule: {
      const float half = capsuleHalfSpan(shape);
      Vec3 onAxis{};
      onAxis[shape.axis] = std::clamp(p[shape.axis], -half, half);
      return onAxis + (p - onAxis).normalized() * shape.radius;
    }
  }
  return {};
}

float distanceToShape(const ColliderShape& shape, Vec3 p) {
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return (p - closestOnShape(shape, p)).length();
    case ColliderShape::Kind::Sphere:
      return p.length() - shape.radius;
    case ColliderShape::Kind::Capsule: {
      const float half = capsuleHalfSpan(shape);
      Vec3 onAxis{};
      onAxis[shape.axis] = std::clamp(p[shape.axis], -half, half);
      return (p - onAxis).length() - shape.radius;
    }
  }
  return 0;
}

}  // namespace

std::optional<SweepContact> sweepSphere(const ColliderShape& shape, Vec3 from, Vec3 movement,
                                        float radius, float rounding) {
  if (shape.kind == ColliderShape::Kind::Box && rounding > 0) {
    ColliderShape inner = shape;
    inner.size = shape.size - Vec3{2, 2, 2} * rounding;
    std::optional<SweepContact> contact = sweepSphere(inner, from, movement, radius + rounding);
    if (contact) contact->point += contact->normal * rounding;
    return contact;
  }
  if (distanceToShape(shape, from) < radius) return std::nullopt;
  std::optional<float> t;
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      t = enterRoundedBox(from, movement, shape.size * 0.5f, radius);
      break;
    case ColliderShape::Kind::Sphere:
      t = enterSphere(from, movement, {}, shape.radius + radius);
      break;
    case ColliderShape::Kind::Capsule: {
      const float half = capsuleHalfSpan(shape);
      t = enterCapsule(from, movement, shape.axis, -half, half, {}, shape.radius + radius);
      break;
    }
  }
  if (!t) return std::nullopt;
  const Vec3 centre = from + movement * *t;
  SweepContact contact;
  contact.fraction = *t;
  contact.point = closestOnShape(shape, centre);
  contact.normal = (centre - contact.point).normalized();
  return contact;
}

}  // namespace cradle
