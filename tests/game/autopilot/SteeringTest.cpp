// Steering: the heading error's sign and size, the look axis it asks for, and that the
// mother's own look turns her onto the point with it.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/autopilot/Steering.h"
#include "game/character/MouseLook.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Checks steering in three stages: the signed angle from a facing direction to a point, the axes
// chosen for that angle, and both in a loop with MouseLook turning a real body. Angles are in
// degrees about the vertical, positive from +z towards +x, and a positive Mouse X turns the same
// way. The loop depends on that shared sign: if one side flipped, the error would grow from frame
// to frame.
struct ErrorCase {
  const char* what;
  Vec3 forward, to;
  float degrees;
};

class HeadingError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(HeadingError, IsTheTurnAboutTheVertical) {
  const ErrorCase& c = GetParam();
  EXPECT_NEAR(headingError(c.forward, {1, 0, 1}, c.to), c.degrees, 1e-3) << c.what;
}

// All cases look from (1, 0, 1). Facing -x and -z is a heading of -135 and the point (2, 0, 2)
// lies at 45, so the turn is 180. Straight behind counts as +180, and a point right above has no
// direction on the floor, which gives 0.
INSTANTIATE_TEST_SUITE_P(FromOneOne, HeadingError,
                         ::testing::Values(ErrorCase{"ahead", {0, 0, 1}, {1, 0, 5}, 0},
                                           ErrorCase{"height ignored", {0, 0.5f, 1}, {1, 9, 5}, 0},
                                           ErrorCase{"to the +x side", {0, 0, 1}, {5, 0, 1}, 90},
                                           ErrorCase{"to the -x side", {0, 0, 1}, {-3, 0, 1}, -90},
                                           ErrorCase{"behind", {0, 0, 1}, {1, 0, -3}, 180},
                                           ErrorCase{
                                               "wraps past -180", {-1, 0, -1}, {2, 0, 2}, 180},
                                           ErrorCase{"half right", {1, 0, 0}, {5, 0, 5}, -45},
                                           ErrorCase{"on the spot", {0, 0, 1}, {1, 3, 1}, 0}));

// An error of 10 asks for 1.5 units, which at 2 degrees per unit turns 3 degrees, or 0.3 of the
// error. At 45 the same share would be 6.75 units, so the cap of 3 applies and the forward axis
// drops to 0.35. At 120 and beyond she does not walk at all.
struct SteerCase {
  const char* what;
  float error;
  float mouseX;  // for a look of 2 degrees per unit
  float vertical;
};

class SteerToward : public ::testing::TestWithParam<SteerCase> {};

TEST_P(SteerToward, TurnsByAShareOfTheErrorAndEasesOffInBends) {
  const SteerCase& c = GetParam();
  const SteerAxes axes = steerToward(c.error, 2);
  EXPECT_NEAR(axes.mouseX, c.mouseX, 1e-4) << c.what;
  EXPECT_FLOAT_EQ(axes.vertical, c.vertical) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Sensitivity2, SteerToward,
                         ::testing::Values(SteerCase{"straight", 0, 0, 1},
                                           SteerCase{"small right", 10, 1.5f, 1},
                                           SteerCase{"small left", -10, -1.5f, 1},
                                           SteerCase{"bend: turn capped", 45, 3, 0.35f},
                                           SteerCase{"sharp: turn on the spot", -120, -3, 0},
                                           SteerCase{"behind", 180, 3, 0}));

TEST(SteerTowardLook, TurnsTheBodyOntoThePointWithoutOvershoot) {
  MouseLook look;
  // An Input of the test's own, handed straight to the look, so the context's input plays no part.
  Input input;
  TestContext ctx;
  Transform& body = ctx.world().createObject("Body")->transform();
  // The point lies at a heading of about 330 degrees, so the body begins with some 130 degrees to
  // turn to the right.
  body.setLocalEulerAngles({0, 200, 0});
  const Vec3 from{0, 0, 0}, to{-4, 0, 7};
  float previous = std::abs(headingError(body.forward(), from, to));
  for (int frame = 0; frame < 120; ++frame) {
    // The look's own sensitivity is passed in, so that the axis value comes out in the units the
    // look will multiply again.
    input.setAxis("Mouse X",
                  steerToward(headingError(body.forward(), from, to), look.XSensitivity).mouseX);
    look.lookRotation(input, body, nullptr);
    const float now = std::abs(headingError(body.forward(), from, to));
    // The size of the error may not grow in any frame, apart from rounding; swinging further past
    // the point than it was before would fail here.
    ASSERT_LE(now, previous + 1e-3f) << "frame " << frame;
    previous = now;
  }
  EXPECT_LT(previous, 0.5f);
}

}  // namespace
}  // namespace cradle::test
