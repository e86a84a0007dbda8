#pragma once
// Closest points of segments and boxes, exact, for the overlap tests and the simulation's
// contacts. A box is centred on the origin along the coordinate axes (work in its frame),
// and may be rounded: the box `rounding` smaller on every side, grown by a ball of that
// radius, as the physics library sees a box with a collision margin. The rounded box's
// closest points then lie `rounding` out from those of that smaller core.

#include <optional>
#include <utility>

#include "engine/math/Vec3.h"

namespace cradle {

// Where two segments p1..q1 and p2..q2 come closest, by their parameters (0 at p, 1 at q).
struct SegmentsApproach {
  float s = 0, t = 0;
  float distance2 = 0;  // squared
};
SegmentsApproach segmentsApproach(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2);

// Where the segment from..to comes closest to the core of the box of half extents `full`
// rounded by `rounding`.
struct SegmentBoxApproach {
  float t = 0;          // 0 at `from`, 1 at `to`
  float distance2 = 0;  // squared, from the segment to the core
};
SegmentBoxApproach segmentBoxApproach(Vec3 from, Vec3 to, Vec3 full, float rounding);

// The stretch [t0, t1] of 0..1 along from + t * d that lies within |x| <= bound on each axis
// whose bit is set in `axes`; nothing when no part of it does.
std::optional<std::pair<float, float>> clipToSlabs(Vec3 from, Vec3 d, Vec3 bound, int axes = 7);

// The point of the box of half extents `half` nearest to `p`.
Vec3 closestInBox(Vec3 p, Vec3 half);

}  // namespace cradle
