#pragma once
// Boxes in world space and the test that culls what a camera cannot see.

#include <array>

#include "engine/math/Vec3.h"
#include "engine/render/Mat4.h"

namespace cradle {

struct Bounds {
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};

  bool empty() const { return lo.x > hi.x; }
  void add(Vec3 p);
  void add(const Bounds& b);
  Vec3 centre() const { return (lo + hi) * 0.5f; }
};

// The world box of a shape's unit box (half extents `half`) under a model matrix.
Bounds transformedBounds(const Mat4& model, Vec3 half);

// The six planes of a view-projection matrix's clip volume.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  // False only when the box lies wholly outside one plane; a box near a corner may pass.
  bool canSee(const Bounds& box) const;

 private:
  std::array<std::array<float, 4>, 6> planes_{};  // a x + b y + c z + d >= 0 inside
};

}  // namespace cradle
