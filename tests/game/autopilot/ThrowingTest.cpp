// The throw's aim: the elevation that lands a throw of known speed on the target, checked by
// flying the throw; targets out of reach have none.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/autopilot/Throwing.h"

namespace cradle::test {
namespace {

constexpr float kGravity = 9.81f;

// The height of a throw at `from` with `elevation` degrees and `speed` when it has flown to
// the horizontal distance of `to`.
float heightOnArrival(Vec3 from, Vec3 to, float speed, float elevation) {
  const float a = elevation * std::numbers::pi_v<float> / 180;
  const float d = Vec3{to.x - from.x, 0, to.z - from.z}.length();
  const float t = d / (speed * std::cos(a));
  return from.y + speed * std::sin(a) * t - kGravity * t * t / 2;
}

struct AimCase {
  Vec3 from, to;
};

class ThrowAim : public ::testing::TestWithParam<AimCase> {};

TEST_P(ThrowAim, LandsOnTheTargetOnTheFlatterArc) {
  const auto [from, to] = GetParam();
  const auto elevation = throwElevation(from, to, 10, kGravity);
  ASSERT_TRUE(elevation.has_value());
  EXPECT_NEAR(heightOnArrival(from, to, 10, *elevation), to.y, 1e-3f);
  EXPECT_LT(*elevation, 45) << "the flatter of the two arcs";
}

INSTANTIATE_TEST_SUITE_P(Cases, ThrowAim,
                         ::testing::Values(AimCase{{0, 1.25f, 0}, {0, 0.65f, 5}},     // down
                                           AimCase{{0, 1.25f, 0}, {4, 1.25f, 3}},     // level
                                           AimCase{{2, 1.25f, 2}, {-3, 2.5f, -4}}));  // up

TEST(ThrowAimOutOfReach, HasNoElevation) {
  EXPECT_FALSE(throwElevation({0, 1, 0}, {0, 1, 20}, 10, kGravity).has_value());
  EXPECT_FALSE(throwElevation({0, 1, 0}, {0, 1, 5}, 0, kGravity).has_value());
}

TEST(ThrowAimElevation, OfALookDirection) {
  EXPECT_NEAR(elevationOf({0, 0, 1}), 0, 1e-4f);
  EXPECT_NEAR(elevationOf({0, 1, 1}), 45, 1e-3f);
  EXPECT_NEAR(elevationOf({0, -2, 0}), -90, 1e-3f);
}

}  // namespace
}  // namespace cradle::test
