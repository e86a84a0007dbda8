// The coarse depth picture of big boxes hides only what lies wholly behind them, seen from
// a camera at the origin looking along +Z.

#include "engine/render/OcclusionBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace cradle {
namespace {

constexpr float kAspect = 16.f / 9;

Mat4 slab(Vec3 centre, Vec3 size) {
  return Mat4::trs(centre, {}, size);
}

Bounds cube(Vec3 centre, float half = 0.5f) {
  return {centre - Vec3{half, half, half}, centre + Vec3{half, half, half}};
}

struct Case {
  const char* what;
  std::vector<Mat4> occluders;
  Bounds shape;
  bool hidden;
};

TEST(OcclusionBuffer, HidesOnlyWhatLiesWhollyBehindTheOccluders) {
  const Mat4 wall = slab({0, 0, 5}, {4, 4, 0.2f});
  // Two walls with a doorway between them, x -0.5..0.5.
  const Mat4 left = slab({-2.5f, 0, 5}, {4, 4, 0.2f}), right = slab({2.5f, 0, 5}, {4, 4, 0.2f});
  // A wall beside the camera, running from behind it far ahead: cut at the near plane.
  const Mat4 side = slab({-1, 0, 7.5f}, {0.2f, 4, 25});
  const Case cases[] = {
      {"nothing to hide behind", {}, cube({0, 0, 10}), false},
      {"behind a wall", {wall}, cube({0, 0, 10}), true},
      {"in front of the wall", {wall}, cube({0, 0, 3}), false},
      {"reaching past the wall's edge", {wall}, cube({4, 0, 10}), false},
      {"wider than the wall", {wall}, cube({0, 0, 8}, 3), false},
      {"the wall itself", {wall}, cube({0, 0, 5}, 0.1f), false},
      {"behind the doorway", {left, right}, cube({0, 0, 10}, 0.2f), false},
      {"behind a wall beside the doorway", {left, right}, cube({-2.5f, 0, 10}, 0.2f), true},
      {"behind a wall that reaches behind the camera", {side}, cube({-3, 0, 8}), true},
      {"round the camera", {side}, cube({0, 0, 0}), false},
  };
  const Mat4 viewProjection = Mat4::perspective(60, kAspect, 0.1f, 100) * Mat4::view({}, {});
  for (const Case& c : cases) {
    OcclusionBuffer buffer;
    buffer.begin(viewProjection, {}, kAspect);
    for (const Mat4& o : c.occluders)
      buffer.addBox(o);
    EXPECT_EQ(buffer.hides(c.shape), c.hidden) << c.what;
  }
}

TEST(OcclusionBuffer, ThePictureKeepsTheViewsShape) {
  OcclusionBuffer buffer;
  buffer.begin(Mat4{}, {}, kAspect);
  EXPECT_EQ(buffer.width(), OcclusionBuffer::kWidth);
  EXPECT_EQ(buffer.height(), 45);
}

}  // namespace
}  // namespace cradle
