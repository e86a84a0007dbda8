// A rounded box's mask: which pixels it keeps, where its soft edge falls, and boxes too
// small for their corners.

#include "engine/render/RoundedMask.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace cradle {
namespace {

int alphaAt(const std::vector<std::uint8_t>& rgba, const MaskKey& key, int x, int y) {
  return rgba[(static_cast<std::size_t>(y) * key.width + x) * 4 + 3];
}

TEST(RoundedMask, KeepsTheInsideAndCutsTheCorners) {
  const MaskKey key{100, 60, 18};
  const std::vector<std::uint8_t> rgba = roundedMask(key);
  ASSERT_EQ(rgba.size(), 100u * 60 * 4);
  struct Case {
    int x, y;
    int alpha;
    const char* where;
  };
  const Case cases[] = {
      {50, 30, 255, "centre"},
      {0, 30, 255, "middle of the left side"},
      {99, 30, 255, "middle of the right side"},
      {50, 0, 255, "middle of the top"},
      {50, 59, 255, "middle of the bottom"},
      {0, 0, 0, "top-left corner"},
      {99, 0, 0, "top-right corner"},
      {0, 59, 0, "bottom-left corner"},
      {99, 59, 0, "bottom-right corner"},
      {18, 18, 255, "centre of the corner's circle"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(alphaAt(rgba, key, c.x, c.y), c.alpha) << c.where;
  // White everywhere: the box's colour comes from the draw.
  for (std::size_t i = 0; i < rgba.size(); i += 4)
    ASSERT_EQ(rgba[i] + rgba[i + 1] + rgba[i + 2], 3 * 255) << "pixel " << i / 4;
}

TEST(RoundedMask, TheCornerArcHasAOnePixelSoftEdge) {
  const MaskKey key{100, 60, 18};
  const std::vector<std::uint8_t> rgba = roundedMask(key);
  // Along the diagonal from the corner to the circle's centre the alpha only rises, and
  // some pixel there is neither cut nor kept.
  int previous = 0;
  bool partial = false;
  for (int i = 0; i <= 18; ++i) {
    const int a = alphaAt(rgba, key, i, i);
    EXPECT_GE(a, previous) << "diagonal pixel " << i;
    partial = partial || (a > 0 && a < 255);
    previous = a;
  }
  EXPECT_TRUE(partial);
  // The four corners are mirror images.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const int a = alphaAt(rgba, key, x, y);
      ASSERT_EQ(alphaAt(rgba, key, 99 - x, y), a) << x << "," << y;
      ASSERT_EQ(alphaAt(rgba, key, x, 59 - y), a) << x << "," << y;
    }
}

TEST(RoundedMask, ARadiusOverHalfTheShorterSideMakesAPillAndEmptyBoxesMakeNothing) {
  const MaskKey pill{40, 20, 30};
  const std::vector<std::uint8_t> rgba = roundedMask(pill);
  // The end's arc has its radius clamped to 10: its leftmost pixel is all but inside.
  EXPECT_GT(alphaAt(rgba, pill, 0, 10), 240) << "the pill's left end reaches the side";
  EXPECT_EQ(alphaAt(rgba, pill, 0, 0), 0);
  EXPECT_EQ(alphaAt(rgba, pill, 20, 0), 255) << "its straight top";
  EXPECT_TRUE(roundedMask({0, 20, 5}).empty());
  EXPECT_TRUE(roundedMask({20, -1, 5}).empty());
}

}  // namespace
}  // namespace cradle
