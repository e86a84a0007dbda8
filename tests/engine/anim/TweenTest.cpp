// Rotation tweens in game time, and time scale 0 holding both tweens and animators.

#include "engine/anim/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ControllerFile.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Frames of 1/4 s add up exactly.
constexpr double kDt = 0.25;
// In degrees. Leaves room for rounding in float quaternions, yet is tiny beside the 22.5 degrees
// that a frame turns the door in the first test.
constexpr float kTol = 1e-3f;

class DoorTween : public ::testing::Test {
 protected:
  // Compares rotations, not Euler numbers, so two spellings of one orientation, such as 225 and
  // -135 degrees of yaw, count as equal.
  float degreesFrom(Vec3 euler) const {
    return angleBetween(door->transform().localRotation(), Quat::euler(euler));
  }

  TestContext ctx;
  GameObject* door = ctx.world().createObject("Door");
};

// Delay 0.5 s, then a quarter turn over 1 s: at rest until 0.5 s, 45 degrees at 1 s,
// there at 1.5 s and not a frame before.
TEST_F(DoorTween, TurnsLinearlyAfterTheDelayAndArrivesExactlyOnTime) {
  Tween::rotateLocal(*door, {0, -90, 0}, 1.0, 0.5);
  // One entry per frame of 0.25 s. The delay ends on frame 2, still at 0; frames 3 to 6 add -22.5
  // degrees each; frame 7 shows that the door stays put.
  const std::vector<float> expectedYaw = {0, 0, -22.5f, -45, -67.5f, -90, -90};
  for (size_t frame = 1; frame <= expectedYaw.size(); ++frame) {
    ctx.frames(1, kDt);
    EXPECT_NEAR(degreesFrom({0, expectedYaw[frame - 1], 0}), 0, kTol) << "frame " << frame;
  }
  // Shows that the angle measure can tell frame 5 from frame 6, without which arriving too early
  // would go unnoticed.
  EXPECT_GT(angleBetween(Quat::euler({0, -67.5f, 0}), Quat::euler({0, -90, 0})), 1);
  EXPECT_FALSE(door->getComponent<Tween>()->running());
}

TEST_F(DoorTween, TakesTheShorterWayRound) {
  door->transform().setLocalEulerAngles({0, 180, 0});
  // -90 is the same as 270, so the short way from 180 is 90 degrees, through 225. Interpolating
  // the plain numbers 180 and -90 would give 45 halfway.
  Tween::rotateLocal(*door, {0, -90, 0}, 1.0, 0);
  ctx.frames(2, kDt);  // halfway: 225 degrees, not 45
  EXPECT_NEAR(degreesFrom({0, 225, 0}), 0, kTol);
}

TEST_F(DoorTween, NewTweenReplacesTheRunningOneFromWhereItIs) {
  Tween::rotateLocal(*door, {0, -90, 0}, 1.0, 0);
  ctx.frames(2, kDt);  // at -45
  Tween& tween = Tween::rotateLocal(*door, {0, 0, 0}, 1.0, 0.5);
  // The object keeps a single Tween component, which the second call reuses.
  EXPECT_EQ(&tween, door->getComponent<Tween>());
  ctx.frames(2, kDt);  // the new delay: the old tween no longer moves it
  EXPECT_NEAR(degreesFrom({0, -45, 0}), 0, kTol);
  ctx.frames(2, kDt);
  // Half of the new 1 s turn from -45 to 0, so it began where the old tween left the door.
  EXPECT_NEAR(degreesFrom({0, -22.5f, 0}), 0, kTol);
  ctx.frames(2, kDt);
  EXPECT_NEAR(degreesFrom({0, 0, 0}), 0, kTol);
}

// The delay still counts: nothing on the frame at 0.25 s, the whole turn on the frame at 0.5 s.
TEST_F(DoorTween, ZeroDurationJumpsWhenTheDelayEnds) {
  Tween::rotateLocal(*door, {0, 90, 0}, 0, 0.5);
  ctx.frames(1, kDt);
  EXPECT_NEAR(degreesFrom({0, 0, 0}), 0, kTol);
  ctx.frames(1, kDt);
  EXPECT_NEAR(degreesFrom({0, 90, 0}), 0, kTol);
}

TEST_F(DoorTween, NegativeTimesAreReportedAndReadAsZero) {
  Tween::rotateLocal(*door, {0, 90, 0}, -1, -2);
  // One error for the duration, one for the delay. With both read as zero, the first frame
  // completes the turn.
  EXPECT_EQ(ctx.errors.size(), 2u);
  ctx.frames(1, kDt);
  EXPECT_NEAR(degreesFrom({0, 90, 0}), 0, kTol);
}

TEST(TimeScaleZero, HoldsTweensAndAnimators) {
  TestContext ctx;
  GameObject* door = ctx.world().createObject("Door");
  auto* animator = door->addComponent<Animator>();
  std::vector<std::string> errors;
  animator->useController(
      parseController("Door", R"({"states": [{"name": "Open", "length": 1, "next": "Shut"},
                             {"name": "Shut", "length": 1}]})",
                      "inline", errors));
  Tween::rotateLocal(*door, {0, 90, 0}, 1.0, 0);
  // 0.5 s in: the door is halfway at 45 degrees and Open is at half its length.
  ctx.frames(2, kDt);
  ctx->clock().setTimeScale(0);
  ctx.frames(10, kDt);
  EXPECT_NEAR(angleBetween(door->transform().localRotation(), Quat::euler({0, 45, 0})), 0, kTol);
  EXPECT_EQ(animator->stateName(), "Open");
  EXPECT_DOUBLE_EQ(animator->stateTime(), 0.5);
  ctx->clock().setTimeScale(1);
  // The other 0.5 s completes both, so the 10 frozen frames (2.5 s) counted for neither.
  ctx.frames(2, kDt);
  EXPECT_NEAR(angleBetween(door->transform().localRotation(), Quat::euler({0, 90, 0})), 0, kTol);
  EXPECT_EQ(animator->stateName(), "Shut");
}

}  // namespace
}  // namespace cradle::test
