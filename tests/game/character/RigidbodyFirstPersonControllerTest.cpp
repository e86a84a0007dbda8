// The first-person body on a floor: walking by the joystick axes, turning and looking by
// the look axes, jumping only from the ground, footsteps, the speed boost in game time and
// the first level's movement tutorial.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldValue.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/character/RigidbodyFirstPersonController.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Puts a capsule body with a camera child and the first-person controller on a flat floor, feeds
// it axis and button values, and checks its motion, heading, sounds and hints after a set number
// of frames. setField() fills the controller's fields by name through its type information, as
// part of building the fixture and before any frame has run. Most tests first call settle(),
// because walking and jumping are judged from a body that stands on the floor. An axis keeps its
// value until it is set again, so tests put it back to 0 to stop a movement.
void setField(Component& component, std::string_view name, FieldValue value) {
  const FieldInfo* field = component.type().field(name);
  ASSERT_NE(field, nullptr) << name;
  EXPECT_EQ(field->assign(component, value), "") << name;
}

class Walker : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  // An unlocked level of 1 keeps the movement tutorial out of the way; Tutorial passes 0 to get
  // it.
  explicit Walker(int unlockedLevel = 1) : ctx(CRADLE_ASSET_DIR) {
    ctx->prefs().setInt("ULockLevel", unlockedLevel);
    GameObject* floor = ctx.world().createObject("Floor");
    // The box is 1 m thick and centred at -0.5, so its top lies at height 0.
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<BoxCollider>()->setSize({200, 1, 200});

    mother = ctx.world().createObject("Mother");
    auto* capsule = mother->addComponent<CapsuleCollider>();
    capsule->setRadius(0.3f);
    capsule->setHeight(1.8f);
    // Half of the 1.8 m height, which puts the capsule's bottom at the mother's origin. at().y is
    // therefore her height above the floor.
    capsule->setCenter({0, 0.9f, 0});
    body = mother->addComponent<RigidBody>();
    // The jump and boost tests work out their expected speeds from this mass.
    body->setMass(10);
    // Nothing may play by itself, because footsteps() counts every sound in the trace.
    mother->addComponent<AudioSource>()->setPlayOnAwake(false);
    camera = ctx.world().createObject("Camera", mother);
    camera->transform().setLocalPosition({0, 1.6f, 0});
    camera->addComponent<Camera>();
    controller = mother->addComponent<RigidbodyFirstPersonController>();
    setField(*controller, "cam", FieldValue{camera});
    setField(*controller, "footstepdelay", FieldValue{0.5});
    setField(*controller, "m_FootstepSounds", FieldValue{FieldValue::List{FieldValue{"step"}}});
  }

  // A longer frame makes long waits cheaper: 10 s takes 500 steps at 0.02 but 100 at 0.1.
  void seconds(double s, double frame = kStep) {
    ctx.frames(static_cast<int>(std::lround(s / frame)), frame);
  }
  void settle() {
    seconds(0.5);
    ASSERT_TRUE(controller->Grounded()) << "standing on the floor";
  }
  Vec3 at() const { return mother->transform().position(); }
  float yaw() const { return mother->transform().eulerAngles().y; }
  size_t footsteps() const { return ctx.trace.linesOf("sound").size(); }

  TestContext ctx;
  GameObject* mother = nullptr;
  GameObject* camera = nullptr;
  RigidBody* body = nullptr;
  RigidbodyFirstPersonController* controller = nullptr;
};

// The direction is the unit vector in world space that the input should give at that facing; the
// top speed is in metres per second.
struct WalkCase {
  const char* name;
  float h, v;
  float facing;  // yaw in degrees
  Vec3 direction;
  float topSpeed;
};

class Walking : public Walker, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(Walking, MovesAlongTheViewAtItsTargetSpeed) {
  const WalkCase& c = GetParam();
  // Turned before settling, so the start position is taken when she already stands and faces the
  // right way.
  mother->transform().setEulerAngles({0, c.facing, 0});
  settle();
  const Vec3 start = at();
  ctx->input().setAxis("Horizontal", c.h);
  ctx->input().setAxis("Vertical", c.v);
  seconds(2);
  const Vec3 moved = at() - start;
  // For a top speed of 8 this asks for more than 9.6 m of the 16 m that full speed would cover in
  // 2 s, which leaves room for speeding up.
  EXPECT_GT(dot(moved, c.direction), 0.6f * c.topSpeed * 2) << "most of the way at speed";
  // What is left after removing the part along the expected direction is drift, at most 5 cm.
  EXPECT_NEAR((moved - c.direction * dot(moved, c.direction)).length(), 0, 0.05f)
      << "straight along the view";
  EXPECT_LT(body->velocity().length(), c.topSpeed * 1.05f) << "held near the cap";
  EXPECT_NEAR(moved.y, 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Walking,
                         ::testing::Values(WalkCase{"Forward", 0, 1, 0, {0, 0, 1}, 8},
                                           WalkCase{"Backward", 0, -1, 0, {0, 0, -1}, 4},
                                           WalkCase{"Strafe", 1, 0, 0, {1, 0, 0}, 4},
                                           WalkCase{"ForwardFacingEast", 0, 1, 90, {1, 0, 0}, 8}),
                         [](const auto& tested) { return std::string(tested.param.name); });

struct TargetCase {
  float h, v, speed;
};

class TargetSpeed : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetSpeed, ForwardWinsThenBackwardThenStrafe) {
  MovementSettings settings;
  // A value that no input would choose, so the case without input can show that the old speed is
  // kept.
  settings.CurrentTargetSpeed = 123;
  settings.updateTargetSpeed(GetParam().h, GetParam().v);
  EXPECT_EQ(settings.CurrentTargetSpeed, GetParam().speed);
}

// The sign of the input picks the speed, not its size: 0.2 forward gives the full 8 even against a
// full strafe, and 0.1 backward gives 4.
INSTANTIATE_TEST_SUITE_P(Cases, TargetSpeed,
                         ::testing::Values(TargetCase{0, 0, 123}, TargetCase{1, 1, 8},
                                           TargetCase{-1, 0.2f, 8}, TargetCase{1, -1, 4},
                                           TargetCase{-0.3f, 0, 4}, TargetCase{0, -0.1f, 4}));

TEST_F(Walker, StandsStillWithoutInputAndPlaysNoFootsteps) {
  settle();
  const Vec3 start = at();
  seconds(2);
  EXPECT_NEAR(distance(at(), start), 0, 1e-3);
  EXPECT_EQ(footsteps(), 0u);
}

TEST_F(Walker, PlaysAFootstepEveryDelayWhileWalking) {
  settle();
  ctx->input().setAxis("Vertical", 1);
  // With the extra step each round takes 0.52 s, so footsteps fall at about 0.52, 1.04 and 1.56 s;
  // a fourth at 2.08 s would be too late.
  seconds(2.01);
  // The first comes after the first 0.5 s of walking, then one every 0.5 s (plus one step
  // to notice the run-out timer).
  EXPECT_EQ(footsteps(), 3u);
  ctx->input().setAxis("Vertical", 0);
  seconds(2);
  EXPECT_EQ(footsteps(), 3u) << "the timer stands while she does";
}

TEST_F(Walker, TurnsTheBodyByMouseXAndItsWalkWithIt) {
  settle();
  ctx->input().setAxis("Vertical", 1);
  seconds(0.5);
  ctx->input().setAxis("Mouse X", 45);  // 90 degrees in one frame
  seconds(kStep);
  // Cleared before anything else runs, or each further frame would turn her another 90 degrees.
  ctx->input().setAxis("Mouse X", 0);
  EXPECT_NEAR(yaw(), 90, 1e-3);
  const Vec3 v = body->velocity();
  EXPECT_GT(v.x, 5) << "the walk turns with the view";
  // The wide tolerance leaves room for what remains of the speed along the old heading.
  EXPECT_NEAR(v.z, 0, 1.5f);
}

TEST_F(Walker, LooksUpAndDownByMouseYWithinTheVerticalLimits) {
  settle();
  // Two degrees for each unit, so 30 looks up by 60 degrees, and the forward vector's height is
  // the sine of that.
  ctx->input().setAxis("Mouse Y", 30);
  seconds(kStep);
  EXPECT_NEAR(camera->transform().forward().y, std::sin(60 * 3.14159265f / 180), 1e-3);
  seconds(10 * kStep);
  EXPECT_NEAR(camera->transform().forward().y, 1, 1e-4) << "clamped at straight up";
  // Looks down by 90 degrees and ends exactly level, which shows that the turning beyond the limit
  // was dropped and not stored up.
  ctx->input().setAxis("Mouse Y", -45);
  seconds(kStep);
  EXPECT_NEAR(camera->transform().forward().y, 0, 1e-4);
  EXPECT_NEAR(yaw(), 0, 1e-3) << "looking up and down leaves the body's heading";
}

TEST_F(Walker, DoesNotTurnAtTimeScaleZero) {
  settle();
  ctx->clock().setTimeScale(0);
  ctx->input().setAxis("Mouse X", 10);
  seconds(0.2);
  EXPECT_NEAR(yaw(), 0, 1e-3);
}

TEST_F(Walker, JumpsFromTheGround) {
  settle();
  ctx->input().pressButton("Jump");
  float highest = 0;
  // 40 steps are 0.8 s. A jump at 3 m/s is back on the floor after about 0.6 s, so both the peak
  // and the landing fall inside the loop.
  for (int i = 0; i < 40; ++i) {
    seconds(kStep);
    highest = std::max(highest, at().y);
  }
  // 30 N s on 10 kg: 3 m/s up, about 0.46 m high.
  EXPECT_NEAR(highest, 0.46f, 0.08f);
  EXPECT_FALSE(controller->Jumping()) << "landed";
  EXPECT_TRUE(controller->Grounded());
}

TEST_F(Walker, DoesNotJumpInTheAir) {
  settle();
  mother->transform().setPosition({0, 3, 0});
  // One step lets the ground check notice that she has left the floor.
  seconds(kStep);
  ASSERT_FALSE(controller->Grounded());
  ctx->input().pressButton("Jump");
  // In these 0.2 s she falls only a small part of the 3 m, so she is still in the air at every
  // check.
  for (int i = 0; i < 10; ++i) {
    seconds(kStep);
    EXPECT_LE(body->velocity().y, 0) << "step " << i;
  }
  EXPECT_FALSE(controller->Jumping());
}

TEST_F(Walker, BoostedPushesAreTwentyPercentStronger) {
  settle();
  ctx->input().setAxis("Vertical", 1);
  seconds(kStep);
  const float plain = body->velocity().z;
  // Back to rest, so that the boosted push starts from the same speed as the plain one. The
  // difference to expect is 0.16 / 1.1, about 0.145 m/s.
  body->setVelocity({});
  controller->startSpeedBoost();
  seconds(kStep);
  // Friction takes the same off both; the boost adds a fifth of the 8 N s push on 10 kg,
  // slowed by the ground drag of 5 over the step.
  EXPECT_NEAR(body->velocity().z - plain, 0.2f * 8 / 10 / (1 + 5 * 0.02f), 1e-3f);
}

TEST_F(Walker, SpeedBoostLastsTwentySecondsOfGameTime) {
  settle();
  controller->startSpeedBoost();
  seconds(10, 0.1);
  ctx->clock().setTimeScale(0);
  // Longer than the whole boost, so a timer running on real time would have run out here.
  seconds(30, 0.1);
  EXPECT_NEAR(controller->movementSettings().BuffTime, 10, 1e-3) << "paused with the game";
  ctx->clock().setTimeScale(1);
  // Brings the total to 19.9 s of game time, just short of the end; the next 0.2 s carries it past
  // 20.
  seconds(9.9, 0.1);
  EXPECT_TRUE(controller->movementSettings().boosted());
  seconds(0.2, 0.1);
  EXPECT_FALSE(controller->movementSettings().boosted());
}

TEST_F(Walker, TheFirstControllerStaysTheInstance) {
  // Gives the first controller a frame to start before the second one exists.
  seconds(kStep);
  GameObject* other = ctx.world().createObject("Other");
  other->addComponent<CapsuleCollider>();
  other->addComponent<RigidBody>()->setUseGravity(false);
  other->addComponent<RigidbodyFirstPersonController>();
  seconds(kStep);
  EXPECT_EQ(RigidbodyFirstPersonController::instance(*ctx), controller);
}

class Tutorial : public Walker {
 protected:
  Tutorial() : Walker(0) {
    // The hints start out inactive, so one that is seen active was switched on by the controller.
    joystick = ctx.world().createObject("JoystickHint", nullptr, false);
    swipe = ctx.world().createObject("SwipeHint", nullptr, false);
    footprints = ctx.world().createObject("FootprintsHint", nullptr, false);
    setField(*controller, "joyStickTutorial", FieldValue{joystick});
    setField(*controller, "swipeToRotate", FieldValue{swipe});
    setField(*controller, "followFootprints", FieldValue{footprints});
    // The heading she starts with; the swipe hint stays up until she has turned away from it.
    mother->transform().setEulerAngles({0, 270, 0});
  }
  GameObject *joystick = nullptr, *swipe = nullptr, *footprints = nullptr;
};

TEST_F(Tutorial, WalkThenLookThenFollowTheFootprints) {
  settle();
  EXPECT_TRUE(joystick->activeSelf());
  EXPECT_FALSE(controller->rotationAllowed());
  ctx->input().setAxis("Mouse X", 10);
  seconds(0.2);
  EXPECT_NEAR(yaw(), 270, 1e-3) << "no looking before the first step";
  EXPECT_FALSE(swipe->activeSelf());

  ctx->input().setAxis("Mouse X", 0);
  ctx->input().setAxis("Vertical", 1);
  // Long enough for the first footstep, which comes after 0.5 s of walking.
  seconds(0.6);
  ctx->input().setAxis("Vertical", 0);
  EXPECT_FALSE(joystick->activeSelf()) << "the first footstep ends the joystick hint";
  EXPECT_TRUE(controller->rotationAllowed());
  EXPECT_TRUE(swipe->activeSelf());
  seconds(0.2);
  EXPECT_TRUE(swipe->activeSelf()) << "still facing the spawn's 270 degrees";

  // Turns her 10 degrees a frame. Once she is off 270, the swipe hint gives way to the footprints
  // hint.
  ctx->input().setAxis("Mouse X", 5);
  seconds(2 * kStep);
  EXPECT_FALSE(swipe->activeSelf());
  EXPECT_TRUE(footprints->activeSelf());
}

TEST_F(Tutorial, IsOverOnceALevelIsUnlocked) {
  // Replaces the fixture's 0 before the first frame, so the controller finds an unlocked level
  // when it starts.
  ctx->prefs().setInt("ULockLevel", 1);
  settle();
  EXPECT_FALSE(joystick->activeSelf());
  ctx->input().setAxis("Mouse X", 10);
  seconds(kStep);
  // Turning works at once: 270 plus two degrees for each of the 10 units.
  EXPECT_NEAR(yaw(), 290, 1e-3);
}

}  // namespace
}  // namespace cradle::test
