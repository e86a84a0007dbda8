#include "engine/physics/bullet/CapsuleBoxContacts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/physics/ClosestPoints.h"

namespace cradle {

namespace {

// Cores nearer than this count as touching: the direction between them would be float
// noise, so the shortest way out of the core decides instead.
constexpr float kTouching = 1e-4f;
// A direction between cores this close to a face's or an edge's normal (in its other
// coordinates) is that feature's: the capsule may rest along it.
constexpr float kAlong = 1e-3f;
// Both ends of a line of contact stand for it when neither is deeper than the closest point
// by more than this.
constexpr float kLevel = 1e-4f;
// An edge direction shorter than this (the segment along a box axis) is no separating axis.
constexpr float kParallel = 1e-6f;
// Contacts nearer than this many reaches on the capsule are one.
constexpr float kApart = 1.05f;

struct Pair {
  Vec3 from, to, d;
  float radius;
  Vec3 core;  // the box's half extents less its rounding
  float rounding;
  float reach;

  Vec3 at(float t) const { return t <= 0 ? from : t >= 1 ? to : from + d * t; }
  // Whether two contacts stay two: the simulation's manifold takes a point on the capsule
  // within reach of one it holds for that one.
  bool apart(const CapsuleBoxContact& a, const CapsuleBoxContact& b) const {
    const Vec3 onA = a.onBox + a.normal * a.distance, onB = b.onBox + b.normal * b.distance;
    return distance(onA, onB) > kApart * reach;
  }
};

void add(CapsuleBoxContacts& out, const CapsuleBoxContact& c) {
  out.points[out.count++] = c;
}

// The contact of the capsule's ball at p, a point of the segment outside the core.
std::optional<CapsuleBoxContact> ballContact(const Pair& pair, Vec3 p) {
  const Vec3 q = closestInBox(p, pair.core);
  const Vec3 gap = p - q;
  const float length = gap.length();
  if (!(length > 0)) return std::nullopt;
  const Vec3 n = gap / length;
  return CapsuleBoxContact{q + n * pair.rounding, n, length - pair.radius - pair.rounding};
}

// The contacts at two places on the segment, the deeper first.
struct Ends {
  CapsuleBoxContact c[2];
  void order() {
    if (c[1].distance < c[0].distance) std::swap(c[0], c[1]);
  }
};

// The closest point, and the ends of the stretch it lies on (along a face or an edge) or of
// the whole segment: both ends when they are as deep as the closest point, else the nearer
// one that is within reach and apart from the closest point.
void reportApart(const Pair& pair, const CapsuleBoxContact& closest, CapsuleBoxContacts& out) {
  const float gap = closest.distance + pair.radius + pair.rounding;
  const float slack = kAlong * gap + 1e-6f;
  int lateral = 0;
  for (int j = 0; j < 3; ++j)
    if (std::abs(closest.normal[j]) <= kAlong) lateral |= 1 << j;
  const Vec3 bound = pair.core + Vec3{slack, slack, slack};
  const auto stretch = clipToSlabs(pair.from, pair.d, bound, lateral);
  const auto a = stretch ? ballContact(pair, pair.at(stretch->first)) : std::nullopt;
  const auto b = stretch ? ballContact(pair, pair.at(stretch->second)) : std::nullopt;
  if (!a || !b) {
    add(out, closest);
    return;
  }
  Ends ends{{*a, *b}};
  ends.order();
  if (ends.c[1].distance <= pair.reach && ends.c[0].distance <= closest.distance + kLevel &&
      pair.apart(ends.c[0], ends.c[1])) {
    add(out, ends.c[0]);
    add(out, ends.c[1]);
    return;
  }
  add(out, closest);
  for (int k = 0; k < 2; ++k)
    if (ends.c[k].distance <= pair.reach && pair.apart(ends.c[k], closest)) {
      add(out, ends.c[k]);
      return;
    }
}

// The shortest way out of the core for a segment reaching into it: along a face normal, or
// across an edge (normal to the segment and the edge). `edge` is the edge's axis, -1 for a
// face along `normal`'s one axis.
struct Way {
  Vec3 normal;
  float depth = std::numeric_limits<float>::infinity();
  int axis = -1;
  int edge = -1;
};

Way shortestWayOut(const Pair& pair) {
  Way best;
  for (int i = 0; i < 3; ++i) {
    const float lo = std::min(pair.from[i], pair.to[i]), hi = std::max(pair.from[i], pair.to[i]);
    const float up = pair.core[i] - lo, down = hi + pair.core[i];
    Vec3 n{};
    n[i] = up <= down ? 1.f : -1.f;
    const float depth = std::min(up, down);
    if (depth < best.depth) best = {n, depth, i, -1};
  }
  const float length = pair.d.length();
  for (int i = 0; i < 3; ++i) {
    Vec3 axis{};
    axis[i] = 1;
    Vec3 n = cross(pair.d, axis);
    const float size = n.length();
    if (size <= kParallel * length || size == 0) continue;
    n = n / size;
    const float s = dot(n, pair.from);
    const float extent = dot(pair.core, Vec3{std::abs(n.x), std::abs(n.y), std::abs(n.z)});
    const float depth = extent - std::abs(s);
    // Faces win near ties: their contacts are the steadier ones.
    if (depth < best.depth - kTouching) best = {s < 0 ? -n : n, depth, -1, i};
  }
  return best;
}

void reportInside(const Pair& pair, float t, CapsuleBoxContacts& out) {
  const Way way = shortestWayOut(pair);
  const float outset = pair.radius + pair.rounding;
  if (way.edge >= 0) {
    Vec3 corner{};
    for (int j = 0; j < 3; ++j)
      corner[j] = j == way.edge ? 0 : std::copysign(pair.core[j], way.normal[j]);
    Vec3 along{};
    along[way.edge] = pair.core[way.edge];
    const SegmentsApproach near =
        segmentsApproach(pair.from, pair.to, corner - along, corner + along);
    const Vec3 onEdge = corner - along + along * (2 * near.t);
    const float distance = -way.depth - outset;
    if (distance <= pair.reach)
      add(out, {onEdge + way.normal * pair.rounding, way.normal, distance});
    return;
  }
  // Across a face: the ends of the segment's stretch over it.
  const int i = way.axis;
  const float side = way.normal[i];
  const int lateral = 7 & ~(1 << i);
  const auto stretch = clipToSlabs(pair.from, pair.d, pair.core, lateral);
  const float ts[2] = {stretch ? stretch->first : t, stretch ? stretch->second : t};
  Ends ends;
  for (int k = 0; k < 2; ++k) {
    const Vec3 p = pair.at(ts[k]);
    Vec3 onFace = closestInBox(p, pair.core);
    onFace[i] = side * pair.core[i];
    ends.c[k] = {onFace + way.normal * pair.rounding, way.normal,
                 side * p[i] - pair.core[i] - outset};
  }
  ends.order();
  if (ends.c[0].distance > pair.reach) return;
  add(out, ends.c[0]);
  if (ends.c[1].distance <= pair.reach && pair.apart(ends.c[0], ends.c[1])) add(out, ends.c[1]);
}

}  // namespace

CapsuleBoxContacts capsuleBoxContacts(Vec3 from, Vec3 to, float radius, Vec3 full, float rounding,
                                      float reach) {
  rounding = std::clamp(rounding, 0.f, std::min({full.x, full.y, full.z}));
  const Pair pair{from,     to,   to - from, radius, full - Vec3{rounding, rounding, rounding},
                  rounding, reach};
  CapsuleBoxContacts out;
  const float within = radius + rounding + reach;
  // Most pairs the broad phase hands over are apart along one of the box's axes.
  for (int j = 0; j < 3; ++j)
    if (std::min(from[j], to[j]) > full[j] + within || std::max(from[j], to[j]) < -full[j] - within)
      return out;
  const SegmentBoxApproach near = segmentBoxApproach(from, to, full, rounding);
  if (near.distance2 > within * within) return out;
  if (near.distance2 > kTouching * kTouching) {
    const auto closest = ballContact(pair, pair.at(near.t));
    if (closest && closest->distance <= reach) reportApart(pair, *closest, out);
    return out;
  }
  reportInside(pair, near.t, out);
  return out;
}

}  // namespace cradle
