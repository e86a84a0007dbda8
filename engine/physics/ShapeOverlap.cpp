#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/ClosestPoints.h"

namespace cradle {

namespace {

using Kind = ColliderShape::Kind;

// Added to the rotation terms of the separating-axis test: edges that are (nearly) parallel
// make an axis of no length, which must not pass for a separating one.
constexpr float kParallel = 1e-6f;

Vec3 halfExtents(const PlacedShape& box) {
  return box.shape.size * 0.5f;
}

// A sphere or a capsule: every point within `radius` of the segment `from`..`to`.
struct Round {
  Vec3 from, to;
  float radius;
};

Round roundOf(const PlacedShape& p) {
  if (p.shape.kind == Kind::Sphere) return {p.position, p.position, p.shape.radius};
  const float half = capsuleHalfSpan(p.shape);
  const Vec3 along = p.axes[p.shape.axis] * half;
  return {p.position - along, p.position + along, p.shape.radius};
}

Vec3 inFrame(const PlacedShape& frame, Vec3 world) {
  const Vec3 r = world - frame.position;
  return {dot(r, frame.axes[0]), dot(r, frame.axes[1]), dot(r, frame.axes[2])};
}

bool roundsOverlap(const PlacedShape& a, const PlacedShape& b) {
  const Round x = roundOf(a), y = roundOf(b);
  const float reach = x.radius + y.radius;
  return segmentsApproach(x.from, x.to, y.from, y.to).distance2 <= reach * reach;
}

// A box's rounding, never more than its thinnest half.
float roundingOf(const PlacedShape& box) {
  const Vec3 h = halfExtents(box);
  return std::clamp(box.rounding, 0.f, std::min({h.x, h.y, h.z}));
}

bool roundMeetsBox(const PlacedShape& round, const PlacedShape& box) {
  const Round r = roundOf(round);
  const float rounding = roundingOf(box);
  const float reach = r.radius + rounding;
  return segmentBoxApproach(inFrame(box, r.from), inFrame(box, r.to), halfExtents(box), rounding)
             .distance2 <= reach * reach;
}

// Separating axes: the 3 face normals of each box and the 9 cross products of their edges.
bool boxesIntersect(const PlacedShape& a, Vec3 hav, const PlacedShape& b, Vec3 hbv) {
  const float ha[3] = {hav.x, hav.y, hav.z}, hb[3] = {hbv.x, hbv.y, hbv.z};
  float r[3][3], abs[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = dot(a.axes[i], b.axes[j]);
      abs[i][j] = std::fabs(r[i][j]) + kParallel;
    }
  const Vec3 tv = inFrame(a, b.position);
  const float t[3] = {tv.x, tv.y, tv.z};
  for (int i = 0; i < 3; ++i) {
    const float rb = hb[0] * abs[i][0] + hb[1] * abs[i][1] + hb[2] * abs[i][2];
    if (std::fabs(t[i]) > ha[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ha[0] * abs[0][j] + ha[1] * abs[1][j] + ha[2] * abs[2][j];
    const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(tj) > ra + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ha[i1] * abs[i2][j] + ha[i2] * abs[i1][j];
      const float rb = hb[j1] * abs[i][j2] + hb[j2] * abs[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

// The half extents of `b` along the axes of `a` when every axis of one is (within float
// noise) an axis of the other; nothing otherwise.
std::optional<Vec3> alignedExtents(const PlacedShape& a, const PlacedShape& b, Vec3 hb) {
  float out[3];
  for (int i = 0; i < 3; ++i) {
    int along = -1;
    for (int j = 0; j < 3; ++j)
      if (std::fabs(dot(a.axes[i], b.axes[j])) > 1 - kParallel) along = j;
    if (along < 0) return std::nullopt;
    out[i] = hb[along];
  }
  return Vec3{out[0], out[1], out[2]};
}

// Whether an edge of the core of box `a` (half extents `ha`, rounded by `ra`) comes within
// `reach` of the core of box `b`.
bool edgeWithin(const PlacedShape& a, Vec3 ha, float ra, const PlacedShape& b, Vec3 hb, float rb,
                float reach) {
  const Vec3 core = ha - Vec3{ra, ra, ra};
  Vec3 corners[8];
  for (int k = 0; k < 8; ++k) {
    const Vec3 local{k & 1 ? core.x : -core.x, k & 2 ? core.y : -core.y, k & 4 ? core.z : -core.z};
    corners[k] =
        inFrame(b, a.position + a.axes[0] * local.x + a.axes[1] * local.y + a.axes[2] * local.z);
  }
  for (int k = 0; k < 8; ++k)
    for (int bit : {1, 2, 4})
      if (!(k & bit) &&
          segmentBoxApproach(corners[k], corners[k | bit], hb, rb).distance2 <= reach * reach)
        return true;
  return false;
}

// Two rounded boxes meet when their cores come within the sum of their roundings. The
// closest points of two separate boxes can always be taken with one of them on an edge.
bool boxesOverlap(const PlacedShape& a, const PlacedShape& b) {
  const Vec3 ha = halfExtents(a), hb = halfExtents(b);
  if (!boxesIntersect(a, ha, b, hb)) return false;
  const float ra = roundingOf(a), rb = roundingOf(b);
  const float reach = ra + rb;
  if (reach <= 0) return true;
  if (const std::optional<Vec3> across = alignedExtents(a, b, hb)) {
    // Aligned, the cores are apart by the gaps along each axis.
    const Vec3 t = inFrame(a, b.position);
    const Vec3 apart = Vec3{std::fabs(t.x), std::fabs(t.y), std::fabs(t.z)} - ha - *across;
    const Vec3 g{std::max(apart.x + reach, 0.f), std::max(apart.y + reach, 0.f),
                 std::max(apart.z + reach, 0.f)};
    return dot(g, g) <= reach * reach;
  }
  const Vec3 ca = ha - Vec3{ra, ra, ra}, cb = hb - Vec3{rb, rb, rb};
  if (boxesIntersect(a, ca, b, cb)) return true;
  return edgeWithin(a, ha, ra, b, hb, rb, reach) || edgeWithin(b, hb, rb, a, ha, ra, reach);
}

}  // namespace

PlacedShape placeShape(const ColliderShape& shape, Vec3 position, Quat rotation, float rounding) {
  return {shape,
          position,
          {rotation * Vec3{1, 0, 0}, rotation * Vec3{0, 1, 0}, rotation * Vec3{0, 0, 1}},
          rounding};
}

bool shapesOverlap(const PlacedShape& a, const PlacedShape& b) {
  const bool aBox = a.shape.kind == Kind::Box, bBox = b.shape.kind == Kind::Box;
  if (aBox && bBox) return boxesOverlap(a, b);
  if (aBox) return roundMeetsBox(b, a);
  if (bBox) return roundMeetsBox(a, b);
  return roundsOverlap(a, b);
}

}  // namespace cradle
