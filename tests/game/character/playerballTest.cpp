// The diaper throw: held still until a press, then pushed once along the camera's forward
// direction, however many physics steps the frame of the press runs.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/FieldValue.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/playerball.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Looks the field up in the component's registered type, so the tests wire objects by field name.
// A failed ASSERT leaves only this helper, and the calling test goes on.
void setField(Component& component, std::string_view name, FieldValue value) {
  const FieldInfo* field = component.type().field(name);
  ASSERT_NE(field, nullptr) << name;
  EXPECT_EQ(field->assign(component, value), "") << name;
}

constexpr double kStep = 0.02;
// 500 N over one 0.02 s step on 1 kg.
constexpr float kThrowSpeed = 10;

// Each test gets its own world with a body resting at height 2 and a thrower wired to it. The
// constructor ends with one step already run, so the thrower has started before the test body
// begins.
class Throwing : public ::testing::Test {
 protected:
  Throwing() {
    diaper = ctx.world().createObject("Diaper");
    diaper->transform().setPosition({0, 2, 0});
    diaper->addComponent<BoxCollider>()->setSize({0.15f, 0.15f, 0.15f});
    body = diaper->addComponent<RigidBody>();
    camera = ctx.world().createObject("Camera");
    // A yaw of 90 degrees turns forward from +z to +x, which is why the tests expect the speed in
    // x and almost none in z.
    camera->transform().setEulerAngles({0, 90, 0});
    GameObject* thrower = ctx.world().createObject("Thrower");
    ball = thrower->addComponent<playerball>();
    setField(*ball, "daiper", FieldValue{diaper});
    setField(*ball, "playercamera", FieldValue{camera});
    ctx.frames(1, kStep);
  }

  // Holds the button for exactly one frame and then lets go. The release comes after that frame,
  // so the scripts can see it only when the test runs another one.
  void press(double frame = kStep) {
    ctx->input().setPointerButton(0, true);
    ctx.frames(1, frame);
    ctx->input().setPointerButton(0, false);
  }

  TestContext ctx;
  GameObject* diaper = nullptr;
  GameObject* camera = nullptr;
  RigidBody* body = nullptr;
  playerball* ball = nullptr;
};

TEST_F(Throwing, HoldsTheDiaperStillUntilPressed) {
  ctx.frames(50, kStep);
  EXPECT_TRUE(ball->holdingBall());
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(body->useGravity());
  EXPECT_EQ(diaper->transform().position(), (Vec3{0, 2, 0}));
}

TEST_F(Throwing, APressThrowsAlongTheCameraAndLetsItFall) {
  press();
  EXPECT_FALSE(ball->holdingBall());
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(body->useGravity());
  EXPECT_NEAR(body->velocity().x, kThrowSpeed, 0.5f);
  EXPECT_NEAR(body->velocity().z, 0, 1e-3);
  ctx.frames(10, kStep);
  // Ten steps are 0.2 s, and at about 10 units per second the diaper covers about 2 units. The
  // limit of 1.5 leaves room for losses.
  EXPECT_GT(diaper->transform().position().x, 1.5f);
  EXPECT_LT(diaper->transform().position().y, 2) << "falling";
}

struct FrameCase {
  const char* name;
  double pressFrame;  // seconds of the frame that holds the press
};

class PressFrames : public Throwing, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(PressFrames, OnePressPushesOnce) {
  press(GetParam().pressFrame);
  // A press in a frame of a quarter step may find no physics step to act in, so this full step
  // gives it one. For the longer frames it shows that no second push follows.
  ctx.frames(1, kStep);
  EXPECT_FALSE(ball->holdingBall());
  EXPECT_NEAR(body->velocity().x, kThrowSpeed, 0.5f);
}

// Three steps in the frame of the press must still give about 10, where a push on each step would
// give 30.
INSTANTIATE_TEST_SUITE_P(Cases, PressFrames,
                         ::testing::Values(FrameCase{"OneStep", kStep},
                                           FrameCase{"ThreeSteps", 3 * kStep},
                                           FrameCase{"NoStep", kStep / 4}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(Throwing, EveryLaterPressPushesAgain) {
  press();
  // Frames with the button up separate the two presses, so the second counts as a new one.
  ctx.frames(2, kStep);
  press();
  EXPECT_NEAR(body->velocity().x, 2 * kThrowSpeed, 1);
}

TEST_F(Throwing, ADiaperThatLostItsBodyIsLeftAlone) {
  press();
  // The pointer must not be used after this, so the test judges by the error list alone.
  ctx.world().destroy(*body);
  ctx.frames(1, kStep);
  press();
  ctx.frames(2, kStep);
  EXPECT_TRUE(ctx.errors.empty());
}

// Builds its own context because the Throwing fixture gives its diaper a body. The diaper doubles
// as the camera, which leaves the absent body as the one thing to report.
TEST(ThrowingSetUp, ADiaperWithoutABodyIsReported) {
  TestContext ctx;
  GameObject* diaper = ctx.world().createObject("Diaper");
  auto* ball = ctx.world().createObject("Thrower")->addComponent<playerball>();
  setField(*ball, "daiper", FieldValue{diaper});
  setField(*ball, "playercamera", FieldValue{diaper});
  ctx.frames(1);
  // Has to be fatal, since the next line reads the first error.
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("'Thrower'"), std::string::npos) << ctx.errors[0];
  ctx->input().setPointerButton(0, true);
  ctx.frames(3);
  EXPECT_TRUE(ball->holdingBall());
}

}  // namespace
}  // namespace cradle::test
