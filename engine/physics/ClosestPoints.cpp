#include "engine/physics/ClosestPoints.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cradle {

namespace {

// Below this a segment has no length.
constexpr float kPoint = 1e-12f;

}  // namespace

SegmentsApproach segmentsApproach(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
  float s = 0, t = 0;
  if (a <= kPoint && e <= kPoint) {
    // both points
  } else if (a <= kPoint) {
    t = std::clamp(f / e, 0.f, 1.f);
  } else {
    const float c = dot(d1, r);
    if (e <= kPoint) {
      s = std::clamp(-c / a, 0.f, 1.f);
    } else {
      const float b = dot(d1, d2);
      const float denominator = a * e - b * b;  // zero when parallel: any s will do
      s = denominator > 0 ? std::clamp((b * f - c * e) / denominator, 0.f, 1.f) : 0.f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.f, 1.f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.f, 1.f);
      }
    }
  }
  const Vec3 between = (p1 + d1 * s) - (p2 + d2 * t);
  return {s, t, dot(between, between)};
}

// Along the segment the squared distance to the core is convex and quadratic between the
// points where a coordinate crosses a face plane, so it is minimised exactly piece by piece.
SegmentBoxApproach segmentBoxApproach(Vec3 from, Vec3 to, Vec3 full, float rounding) {
  const Vec3 half = full - Vec3{rounding, rounding, rounding};
  const Vec3 d = to - from;
  float cuts[8] = {0, 1};  // in order, between 0 and 1
  int count = 2;
  for (int i = 0; i < 3; ++i) {
    const float di = d[i];
    if (di == 0) continue;
    for (float plane : {half[i], -half[i]}) {
      const float t = (plane - from[i]) / di;
      if (!(t > 0 && t < 1)) continue;
      int k = count++;
      for (; cuts[k - 1] > t; --k)
        cuts[k] = cuts[k - 1];
      cuts[k] = t;
    }
  }
  SegmentBoxApproach best{0, std::numeric_limits<float>::infinity()};
  for (int k = 0; k + 1 < count; ++k) {
    const float lo = cuts[k], hi = cuts[k + 1], mid = 0.5f * (lo + hi);
    // On this piece each coordinate is beyond one face plane (side -1 or 1) or within the
    // slab (0) throughout: the squared distance is quadratic in t.
    int side[3] = {0, 0, 0};
    float qa = 0, qb = 0;
    for (int i = 0; i < 3; ++i) {
      const float di = d[i], oi = from[i], extent = half[i];
      const float at = oi + di * mid;
      if (at >= -extent && at <= extent) continue;
      side[i] = at > extent ? 1 : -1;
      qa += di * di;
      qb += 2 * di * (oi - side[i] * extent);
    }
    const float t = qa > 0 ? std::clamp(-qb / (2 * qa), lo, hi) : lo;
    // Measured from the point itself, the segment's own end when it is one: an end touching a
    // face exactly comes out exactly.
    const Vec3 at = t >= 1 ? to : from + d * t;
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
      if (side[i] == 0) continue;
      const float beyond = (at[i] - side[i] * full[i]) + side[i] * rounding;
      sum += beyond * beyond;
    }
    if (sum < best.distance2) best = {t, sum};
  }
  return best;
}

Vec3 closestInBox(Vec3 p, Vec3 half) {
  return {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y),
          std::clamp(p.z, -half.z, half.z)};
}

std::optional<std::pair<float, float>> clipToSlabs(Vec3 from, Vec3 d, Vec3 bound, int axes) {
  float t0 = 0, t1 = 1;
  for (int j = 0; j < 3; ++j) {
    if (!(axes & (1 << j))) continue;
    const float o = from[j], v = d[j], e = bound[j];
    if (v == 0) {
      if (std::abs(o) > e) return std::nullopt;
      continue;
    }
    float a = (-e - o) / v, b = (e - o) / v;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return std::nullopt;
  }
  return std::pair{t0, t1};
}

}  // namespace cradle
