// A sphere swept against a box, a sphere and a capsule in the shape's own frame: faces, the
// rounded edges and corners of a box grown by the radius, end caps, starts touching or
// inside, movements that stop short or lead away.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/SphereSweep.h"
#include "tests/engine/physics/ShapeBuilders.h"

namespace cradle::test {
namespace {

// Runs sweepSphere over a table of shapes and movements, comparing whether there is a contact, how
// far along the movement it falls, and the surface normal there. Positions are in the shape's own
// frame, with the shape centred on the origin. The fraction runs from 0 at the start to 1 at the
// end of the movement, and the normal points from the shape towards the sphere.
struct Case {
  std::string what;
  ColliderShape shape;
  Vec3 from, movement;
  float radius;
  std::optional<float> fraction;  // nothing: no contact
  Vec3 normal{};
};

TEST(SphereSweep, FirstContactAndItsNormal) {
  const ColliderShape cube = box({2, 2, 2});
  // At y = z = 1.3 the centre passes 0.3 outside the cube's corner on both axes, and 0.09 + 0.09 =
  // 0.18 of the squared radius 0.25 is used up. The rest leaves x = 1 + sqrt(0.07), about 1.265,
  // so the fraction is about 0.374.
  const float edgeEntry = 1 + std::sqrt(0.25f - 0.18f);  // past the corner sphere's side
  // At 1.4 the same sum is 0.32, above 0.25, so the sphere misses. A start at 1.5 just touches and
  // counts as a contact at 0, while one at 1.2 is already inside and gives none.
  const std::vector<Case> cases = {
      {"onto a face", cube, {0, 3, 0}, {0, -3, 0}, 0.5f, 0.5f, {0, 1, 0}},
      {"slanted onto a face", cube, {0.5f, 3, 0}, {-1, -3, 0}, 0.5f, 0.5f, {0, 1, 0}},
      {"past a rounded edge the square box would catch",
       cube,
       {5, 1.4f, 1.4f},
       {-10, 0, 0},
       0.5f,
       std::nullopt},
      {"into the rounded corner region",
       cube,
       {5, 1.3f, 1.3f},
       {-10, 0, 0},
       0.5f,
       (5 - edgeEntry) / 10,
       Vec3{edgeEntry - 1, 0.3f, 0.3f} / 0.5f},
      {"along an edge",
       cube,
       {0, 1.3f, 5},
       {0, 0, -10},
       0.5f,
       (5 - (1 + std::sqrt(0.25f - 0.09f))) / 10,
       Vec3{0, 0.3f, std::sqrt(0.25f - 0.09f)} / 0.5f},
      {"straight at a corner",
       cube,
       {3, 3, 3},
       {-3, -3, -3},
       std::sqrt(3.f) / 2,
       0.5f,
       Vec3{1, 1, 1} / std::sqrt(3.f)},
      {"stopping short", cube, {0, 3, 0}, {0, -1, 0}, 0.5f, std::nullopt},
      {"moving away", cube, {0, 3, 0}, {0, 3, 0}, 0.5f, std::nullopt},
      {"starting inside", cube, {0, 1.2f, 0}, {0, -1, 0}, 0.5f, std::nullopt},
      {"starting touching", cube, {0, 1.5f, 0}, {0, -1, 0}, 0.5f, 0.f, {0, 1, 0}},
      {"a flat box from below",
       box({4, 0.2f, 4}),
       {1, -2, 1},
       {0, 4, 0},
       0.3f,
       (2 - 0.4f) / 4,
       {0, -1, 0}},
      {"onto a sphere", sphere(1), {3, 0, 0}, {-3, 0, 0}, 0.5f, 0.5f, {1, 0, 0}},
      {"grazing past a sphere", sphere(1), {3, 1.6f, 0}, {-6, 0, 0}, 0.5f, std::nullopt},
      {"onto a capsule's side",
       capsule(0.5f, 2, 1),
       {3, 0, 0},
       {-3, 0, 0},
       0.5f,
       2.f / 3,
       {1, 0, 0}},
      {"onto a capsule's top", capsule(0.5f, 2, 1), {0, 3, 0}, {0, -3, 0}, 0.5f, 0.5f, {0, 1, 0}},
      {"onto a capsule's cap from the side",
       capsule(0.5f, 2, 1),
       {3, 0.8f, 0},
       {-3, 0, 0},
       0.5f,
       (3 - std::sqrt(1 - 0.09f)) / 3,
       Vec3{std::sqrt(1 - 0.09f), 0.3f, 0}},
      {"a capsule lying along X",
       capsule(0.5f, 4, 0),
       {1.5f, 3, 0},
       {0, -3, 0},
       0.5f,
       2.f / 3,
       {0, 1, 0}},
  };
  for (const Case& c : cases) {
    const std::optional<SweepContact> hit = sweepSphere(c.shape, c.from, c.movement, c.radius);
    // Stops the test on a mismatch, because the checks below read both optionals.
    ASSERT_EQ(hit.has_value(), c.fraction.has_value()) << c.what;
    if (!hit) continue;
    EXPECT_NEAR(hit->fraction, *c.fraction, 1e-5f) << c.what;
    EXPECT_NEAR(distance(hit->normal, c.normal), 0, 1e-4f) << c.what;
    const Vec3 centre = c.from + c.movement * hit->fraction;
    // The reported point must lie one radius from the sphere's centre at the moment of contact,
    // which ties the point to the fraction.
    EXPECT_NEAR(distance(centre, hit->point), c.radius, 1e-4f) << c.what << ": the point touches";
  }
}

}  // namespace
}  // namespace cradle::test
