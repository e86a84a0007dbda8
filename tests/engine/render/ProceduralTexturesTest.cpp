// The renderer's own pictures: every name gives a square picture of its kind; the star
// shapes are solid where they should be and clear round them.

#include "engine/render/ProceduralTextures.h"

#include <gtest/gtest.h>

namespace cradle {
namespace {

std::uint8_t alphaAt(const TexturePixels& p, float x, float y) {
  const int px = static_cast<int>(x * p.width), py = static_cast<int>(y * p.height);
  return p.rgba[static_cast<size_t>(py * p.width + px) * 4 + 3];
}

TEST(ProceduralTextures, SurfacesAreOpaqueAndRepeatShapesAreNot) {
  for (const char* name : {"@wood", "@tiles", "@wallpaper", "@carpet", "@plaster"}) {
    SCOPED_TRACE(name);
    const std::optional<TexturePixels> p = makeProceduralTexture(name);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, p->height);
    EXPECT_EQ(p->rgba.size(), static_cast<size_t>(p->width * p->height) * 4);
    EXPECT_TRUE(p->repeats);
    for (size_t i = 3; i < p->rgba.size(); i += 4)
      ASSERT_EQ(p->rgba[i], 255);
  }
  for (const char* name : {"@circle", "@star", "@starEmpty"}) {
    SCOPED_TRACE(name);
    const std::optional<TexturePixels> p = makeProceduralTexture(name);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->repeats);
    EXPECT_EQ(alphaAt(*p, 0.01f, 0.01f), 0) << "a corner is clear";
  }
}

TEST(ProceduralTextures, TheStarIsFilledAndItsOutlineIsHollow) {
  const TexturePixels star = *makeProceduralTexture("@star");
  const TexturePixels outline = *makeProceduralTexture("@starEmpty");
  EXPECT_EQ(alphaAt(star, 0.5f, 0.5f), 255);
  EXPECT_EQ(alphaAt(outline, 0.5f, 0.5f), 0);
  // The top point: inside the star, and on the outline near its tip.
  EXPECT_EQ(alphaAt(star, 0.5f, 0.12f), 255);
  EXPECT_GT(alphaAt(outline, 0.5f, 0.08f), 0);
  // Between two points (straight below the centre) lies outside.
  EXPECT_EQ(alphaAt(star, 0.5f, 0.9f), 0);
}

TEST(ProceduralTextures, UnknownNamesGiveNothing) {
  EXPECT_FALSE(makeProceduralTexture("@nope"));
  EXPECT_FALSE(makeProceduralTexture("wood"));
}

}  // namespace
}  // namespace cradle
