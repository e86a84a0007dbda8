// The follow camera: which swipes turn its wanted yaw by 90 degrees, how it eases behind and
// above the mother, and what it does without her.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/FieldValue.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/character/FollowCamera.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Plays touches to a FollowCamera in a small test world at 50 frames a second, then reads the
// wanted yaw from MyValue() and the eased pose from its object's transform. The constructor tags
// the mother and adds the component before running the first frame, so there is someone to follow
// from the start. swipe() sets a finger's phases with frames between them. The wanted yaw jumps by
// quarter turns, while the pose needs many frames to catch up.
class Following : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 50;

  Following() {
    mother = ctx.world().createObject("Mother");
    mother->setTag("Player");
    GameObject* view = ctx.world().createObject("FollowView");
    view->transform().setPosition({0, 5, -10});
    follower = view->addComponent<FollowCamera>();
    frames(1);
  }

  void frames(int n) { ctx.frames(n, kFrame); }
  void touch(int id, TouchPhase phase, float x, float y) {
    ctx->input().setTouch({id, phase, x, y});
  }
  // A finger goes down at (100, 300), moves by (dx, dy) and lifts after `seconds`.
  void swipe(float dx, float dy, double seconds = 0.2, int id = 1) {
    touch(id, TouchPhase::Began, 100, 300);
    frames(1);
    // The Began frame counts towards the duration, hence the minus one: 0.2 s is 10 frames, one
    // for Began and 9 held. At 0.02 s none are left to hold, so the finger lifts on the next
    // frame.
    const int held = static_cast<int>(std::lround(seconds / kFrame)) - 1;
    touch(id, TouchPhase::Moved, 100 + dx / 2, 300 + dy / 2);
    frames(held > 0 ? held : 0);
    touch(id, TouchPhase::Ended, 100 + dx, 300 + dy);
    frames(1);
  }
  Transform& view() { return follower->object().transform(); }

  TestContext ctx;
  GameObject* mother = nullptr;
  FollowCamera* follower = nullptr;
};

struct SwipeCase {
  const char* name;
  float dx, dy;
  double seconds;
  float turn;
};

class Swiping : public Following, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swiping, TurnsTheWantedYawOnlyForALongQuickSidewaysSwipe) {
  swipe(GetParam().dx, GetParam().dy, GetParam().seconds);
  EXPECT_EQ(follower->MyValue(), GetParam().turn);
}

// The cases fence in each limit without fixing it: 120 sideways turns and 80 does not, 1 s turns
// and 6 s does not. The sideways part must also exceed the vertical one, as 120 against 100 does
// and 120 against 120 does not.
INSTANTIATE_TEST_SUITE_P(Cases, Swiping,
                         ::testing::Values(SwipeCase{"Right150In1s", 150, 0, 1, 90},
                                           SwipeCase{"Left150", -150, 10, 0.2, -90},
                                           SwipeCase{"MostlySideways", 120, -100, 0.2, 90},
                                           SwipeCase{"Short80", 80, 0, 0.2, 0},
                                           SwipeCase{"Slow6s", 150, 0, 6, 0},
                                           SwipeCase{"Vertical", 20, 150, 0.2, 0},
                                           SwipeCase{"EvenlyDiagonal", 120, 120, 0.2, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(Following, TwoQuickRightSwipesAddUp) {
  swipe(150, 0);
  swipe(150, 0);
  EXPECT_EQ(follower->MyValue(), 180);
}

TEST_F(Following, ACancelledTouchIsNoSwipe) {
  touch(1, TouchPhase::Began, 100, 300);
  frames(1);
  // The finger ends 200 to the right, far enough to turn the camera had it lifted instead.
  touch(1, TouchPhase::Cancelled, 300, 300);
  frames(1);
  EXPECT_EQ(follower->MyValue(), 0);
}

TEST_F(Following, ASecondRestingFingerDoesNotCountTheSwipeTwice) {
  touch(1, TouchPhase::Began, 100, 300);
  frames(1);
  touch(2, TouchPhase::Began, 600, 300);
  frames(3);
  // Two touches exist when the first one lifts; acting once per touch would give 180.
  touch(1, TouchPhase::Ended, 300, 300);
  frames(1);
  EXPECT_EQ(follower->MyValue(), 90);
}

TEST_F(Following, EasesIntoTheNewYawBehindAndAboveTheMother) {
  frames(100);
  EXPECT_NEAR(view().position().x, 0, 1e-3);
  EXPECT_NEAR(view().position().z, -10, 1e-3);
  swipe(150, 0, 0.02);
  // Read after the swipe because easing may already have begun in its last frame. As each frame
  // leaves 0.94 of the gap, 250 more leave 90 * 0.94^250, far below the 0.01 allowed.
  const float before = view().eulerAngles().y;
  frames(1);
  // Eased at 3 per second: one frame covers 3 * 0.02 of what is left.
  EXPECT_NEAR(view().eulerAngles().y - before, (90 - before) * 3 * kFrame, 1e-2);
  frames(250);
  EXPECT_NEAR(view().eulerAngles().y, 90, 0.01);
  // Yaw 90 faces east, so the camera stands 10 m west of her, 5 m up, looking at her.
  EXPECT_NEAR(view().position().x, -10, 0.01);
  EXPECT_NEAR(view().position().y, 5, 0.01);
  EXPECT_NEAR(view().position().z, 0, 0.01);
  const Vec3 toMother = (mother->transform().position() - view().position()).normalized();
  EXPECT_NEAR(dot(view().forward(), toMother), 1, 1e-4);
}

TEST_F(Following, IgnoresTheMothersOwnTurnAndFollowsHerHeight) {
  // Her heading of 135 must not reach the view. The wanted yaw is still 0, so the camera settles
  // at her position plus (0, 5, -10), which is (3, 7, -6).
  mother->transform().setEulerAngles({0, 135, 0});
  mother->transform().setPosition({3, 2, 4});
  frames(300);
  EXPECT_NEAR(view().eulerAngles().y, 0, 0.01);
  EXPECT_NEAR(view().position().x, 3, 0.01);
  EXPECT_NEAR(view().position().y, 7, 0.01);
  EXPECT_NEAR(view().position().z, -6, 0.01);
}

TEST_F(Following, StandsStillWithoutAMother) {
  ctx.world().destroy(*mother);
  frames(1);
  const Vec3 before = view().position();
  swipe(150, 0);
  frames(10);
  EXPECT_EQ(view().position(), before);
  EXPECT_EQ(follower->MyValue(), 0) << "no swipe is read while there is no one to follow";
}

TEST(FollowCameraSetUp, AMissingTouchCountIsReportedAndOneSwipeStillWorks) {
  TestContext ctx;
  ctx.world().createObject("Mother")->setTag("Player");
  GameObject* view = ctx.world().createObject("FollowView");
  auto* follower = view->addComponent<FollowCamera>();
  // Must be set before the first frame, so the Following fixture, whose constructor runs one, does
  // not fit here.
  ASSERT_EQ(follower->type().field("maxTouchesCount")->assign(*follower, FieldValue{0LL}), "");
  ctx.frames(1);
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("'FollowView'"), std::string::npos) << ctx.errors[0];
  ctx->input().setTouch({1, TouchPhase::Began, 0, 0});
  ctx.frames(1);
  ctx->input().setTouch({1, TouchPhase::Ended, -200, 0});
  ctx.frames(1);
  EXPECT_EQ(follower->MyValue(), -90);
}

}  // namespace
}  // namespace cradle::test
