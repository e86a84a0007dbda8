#pragma once
// A coarse depth picture of the big boxes in view (walls, floors, ceilings), drawn on the
// CPU, to skip what lies wholly behind them: a house's rooms hide one another, and a
// software rasteriser pays on the main thread for every triangle it is given, seen or not.
//
// Both sides are conservative. A box marks only the cells it covers completely, each with
// the farthest depth it has there; a shape counts as hidden only if every cell its screen
// rectangle touches holds something nearer than the shape's nearest point. So nothing
// that shows is ever skipped; a shape seen through a gap of less than a cell stays drawn.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/Mat4.h"

namespace cradle {

class OcclusionBuffer {
 public:
  static constexpr int kWidth = 80;

  // Starts an empty picture for a camera; `aspect` is the view's width over its height.
  void begin(const Mat4& viewProjection, Vec3 eye, float aspect);
  // The unit box (-0.5..0.5 on each axis) under `model`, an opaque occluder.
  void addBox(const Mat4& model);
  // Whether every point of `box` lies behind the occluders added so far.
  bool hides(const Bounds& box) const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Point {
    float x, y, invW;  // cells across and up; 1 / the view depth
  };
  // A face on screen: four corners, one more where the near plane cuts a corner off.
  struct Polygon {
    std::array<Point, 5> points;
    size_t size = 0;
  };

  void addFace(const Vec3 (&corners)[4]);
  void fill(const Polygon& polygon);

  Mat4 viewProjection_;
  Vec3 eye_;
  int width_ = 0, height_ = 0;
  // Per cell the nearest occluder's 1 / depth (larger is nearer); 0: nothing in front.
  std::vector<float> nearest_;
};

}  // namespace cradle
