// The two look rotators: the orbital pitch held to -30..60 degrees, and the free rotator whose
// pitch may overshoot +-50 for one frame before it is put back to +-49.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/FieldValue.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/character/CameraRotator.h"
#include "game/character/ControleOrbital.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Drives two camera components one frame at a time through the mouse axes and checks both the
// angle they keep and the rotation they put on the object. Rotations are compared as quaternions
// by the angle between them, so different Euler angles for the same rotation count as equal. The
// orbital one clamps its pitch before applying it, while the free one applies the pitch first and
// pulls it back afterwards. That is why the free rotator's cases need both a shown and a kept
// value.
void expectRotation(const Transform& transform, Vec3 euler, bool local) {
  const Quat actual = local ? transform.localRotation() : transform.rotation();
  EXPECT_LT(angleBetween(actual, Quat::euler(euler)), 0.01f)
      << "wanted (" << euler.x << ", " << euler.y << ", " << euler.z << ")";
}

struct OrbitCase {
  const char* name;
  float startPitch;
  float mouseY;
  float pitch;  // after one frame
};

class Orbiting : public ::testing::TestWithParam<OrbitCase> {};

TEST_P(Orbiting, TiltsByTheVerticalAxisWithinItsLimits) {
  TestContext ctx;
  GameObject* parent = ctx.world().createObject("Body");
  // The turned parent makes local and world rotation differ, so the check shows that the tilt is
  // applied in the parent's frame.
  parent->transform().setEulerAngles({0, 90, 0});
  GameObject* view = ctx.world().createObject("View", parent);
  // The start pitch has to be on the transform before the first frame, as the component takes it
  // from there.
  view->transform().setLocalEulerAngles({GetParam().startPitch, 0, 0});
  auto* orbital = view->addComponent<ControleOrbital>();
  ctx->input().setAxis("Mouse Y", GetParam().mouseY);
  ctx.frames(1);
  EXPECT_NEAR(orbital->vertical(), GetParam().pitch, 1e-3);
  expectRotation(view->transform(), {GetParam().pitch, 0, 0}, true);
}

// One unit of the axis is 4 degrees and positive tilts up: 20 + 2 * 4 = 28. Start angles over 180
// are read as negative, so 350 is -10 and is kept, while 300 is -60 and is clamped to -30. Without
// that step 350 would be held at 60.
INSTANTIATE_TEST_SUITE_P(Cases, Orbiting,
                         ::testing::Values(OrbitCase{"Level", 0, 0, 0},
                                           OrbitCase{"LooksDownByFourPerUnit", 20, -2, 28},
                                           OrbitCase{"HeldAtSixtyDown", 0, -20, 60},
                                           OrbitCase{"HeldAtThirtyUp", 0, 10, -30},
                                           OrbitCase{"SlightUpwardTiltIsKept", 350, 0, -10},
                                           OrbitCase{"SteepStartIsClamped", 300, 0, -30}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(Orbiting, UsesTheSetTurnSpeed) {
  TestContext ctx;
  GameObject* view = ctx.world().createObject("View");
  auto* orbital = view->addComponent<ControleOrbital>();
  // Fields are set by name, as a scene would do it, and an empty string means the value was
  // accepted. Three frames at 10 degrees give 30; the default speed of 4 would give 12.
  ASSERT_EQ(orbital->type().field("velcoidadeDeGiro")->assign(*orbital, FieldValue{10.0}), "");
  ctx->input().setAxis("Mouse Y", -1);
  ctx.frames(3);
  EXPECT_NEAR(orbital->vertical(), 30, 1e-3);
}

class Rotating : public ::testing::Test {
 protected:
  Rotating() {
    view = ctx.world().createObject("View");
    rotator = view->addComponent<CameraRotator>();
  }
  // Sets the stored pitch directly, which lets a case begin outside the limits.
  void setPitch(float pitch) {
    ASSERT_EQ(rotator->type().field("pitch")->assign(*rotator, FieldValue{double{pitch}}), "");
  }
  // Both axes are set on every call, so no movement is left over from the frame before.
  void frame(float mouseX, float mouseY) {
    ctx->input().setAxis("Mouse X", mouseX);
    ctx->input().setAxis("Mouse Y", mouseY);
    ctx.frames(1);
  }

  TestContext ctx;
  GameObject* view = nullptr;
  CameraRotator* rotator = nullptr;
};

struct PitchCase {
  const char* name;
  float start;
  float mouseY;
  float shown;  // the pitch applied in the frame
  float kept;   // the pitch it continues from
};

class RotatorPitch : public Rotating, public ::testing::WithParamInterface<PitchCase> {};

// The order within a frame is what counts: the axis is read if the pitch is within the limits, the
// rotation is applied, and then a pitch outside is put back.
TEST_P(RotatorPitch, ShowsAnOvershootForOneFrameThenHoldsInside) {
  setPitch(GetParam().start);
  frame(0, GetParam().mouseY);
  expectRotation(view->transform(), {GetParam().shown, 0, 0}, false);
  EXPECT_NEAR(rotator->pitch(), GetParam().kept, 1e-4);
}

// From 48, two units of 2 degrees give 52, which is shown, and then 49 is kept. Exactly 50 is
// still inside, so the axis works and gives 48. At 52 the axis is ignored for that frame,
// otherwise 46 would be shown.
INSTANTIATE_TEST_SUITE_P(Cases, RotatorPitch,
                         ::testing::Values(PitchCase{"Inside", 0, -5, 10, 10},
                                           PitchCase{"PastTheLowerLimit", 48, -2, 52, 49},
                                           PitchCase{"PastTheUpperLimit", -48, 2, -52, -49},
                                           PitchCase{"OnTheLimitStillTurns", 50, 1, 48, 48},
                                           PitchCase{"OutsideIgnoresTheAxis", 52, 3, 52, 49}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(Rotating, TurnsFreelyAboutTheVerticalAndWorksAgainAfterAnOvershoot) {
  setPitch(52);
  // The yaw turns by 6 even though the pitch is outside its limits. This frame puts the pitch back
  // to 49, from which the next one goes to 47.
  frame(3, 0);
  frame(3, 1);
  EXPECT_NEAR(rotator->yaw(), 12, 1e-4) << "2 degrees per unit, no limit";
  EXPECT_NEAR(rotator->pitch(), 47, 1e-4);
  expectRotation(view->transform(), {47, 12, 0}, false);
  for (int i = 0; i < 100; ++i)
    frame(5, 0);
  // 100 frames of 10 degrees on top of 12: the stored yaw is not wrapped at 360.
  EXPECT_NEAR(rotator->yaw(), 1012, 1e-2);
}

}  // namespace
}  // namespace cradle::test
