#pragma once
// Where a capsule touches a box with rounded edges, as contact points for the simulation:
// exact closest points instead of a convex solver's iterations. The capsule is its segment
// grown by its radius; the box is rounded by its collision margin as the physics library
// sees it (see ClosestPoints.h). Everything is in the box's frame.

#include "engine/math/Vec3.h"

namespace cradle {

struct CapsuleBoxContact {
  Vec3 onBox;          // on the rounded box's surface
  Vec3 normal;         // unit, from the box towards the capsule
  float distance = 0;  // between the surfaces along the normal; negative where they overlap
};

struct CapsuleBoxContacts {
  CapsuleBoxContact points[2];
  int count = 0;  // the deepest point first
};

// The contacts of the capsule from..to of `radius` with the box of half extents `full`
// rounded by `rounding`, no farther apart than `reach`. A capsule resting along a face or an
// edge touches it along a line: both ends of the line are reported where they are within
// reach. Otherwise the closest point, and a second one where the capsule's line comes within
// reach again, farther along it than `reach`. A segment reaching into the box's core leaves
// it the shortest way, across a face or an edge.
CapsuleBoxContacts capsuleBoxContacts(Vec3 from, Vec3 to, float radius, Vec3 full, float rounding,
                                      float reach);

}  // namespace cradle
