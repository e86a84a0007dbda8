// Rigid bodies: gravity, forces in each mode, drag, freezes, kinematic moves, sleep, and
// bodies added to and removed from objects while the game runs.

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace cradle::test {
namespace {

// Checks rigid bodies by building a small scene in each test, advancing it by a counted number of
// 0.02 s physics steps and comparing the result with values worked out by hand. Scenes start from
// a ball, box or walker made by the fixture helpers. A test then changes the body through its
// setters, its object's transform or the world, and reads the outcome back from the transform,
// which shows that simulated poses reach the objects. Several checks run with no step after the
// change, because attachment and waking have to take effect at once.
class Bodies : public PhysicsTest {
 protected:
  RigidBody* ball(Vec3 position, bool gravity = true) {
    GameObject* o = object("Ball", position);
    o->addComponent<SphereCollider>();
    return body(o, gravity);
  }
  Vec3 at(const RigidBody* b) const { return b->object().transform().position(); }
};

TEST_F(Bodies, FallUnderGravityOnlyWhenItIsOn) {
  RigidBody* falling = ball({0, 10, 0});
  RigidBody* floating = ball({5, 10, 0}, false);
  // 50 steps of 0.02 s make one second, so the falling ball's speed ends at 9.81.
  steps(50);
  // Semi-implicit Euler over 50 steps of 0.02 s: 0.5 g t^2 plus half a step's worth.
  EXPECT_NEAR(at(falling).y, 10 - 0.5f * 9.81f * 1.02f, 0.02);
  EXPECT_NEAR(falling->velocity().y, -9.81, 1e-3);
  EXPECT_EQ(at(floating).y, 10);

  floating->setUseGravity(true);
  falling->setUseGravity(false);
  // Switching gravity off must leave the speed alone. From this height the ball keeps falling at
  // 9.81 for 10 steps, or 0.2 s, which is 1.962 lower and in a straight line.
  const float held = at(falling).y;
  steps(10);
  EXPECT_LT(at(floating).y, 10);
  EXPECT_NEAR(at(falling).y, held - 9.81f * 0.2f, 1e-3) << "keeps its speed, gains no more";
}

TEST_F(Bodies, WorldGravityReachesSleepingBodiesToo) {
  floor();
  RigidBody* resting = ball({0, 0.5f, 0});
  // The test stops here if the ball never falls asleep, since the lift below would then say
  // nothing about sleeping bodies.
  ASSERT_GT(stepUntil([&] { return resting->isSleeping(); }, 400), 0);
  // A sleeping body is not integrated, so the change of gravity has to wake it. Pointing upwards
  // for 25 steps it lifts the ball by 9.81 * 0.0004 * 325 = 1.275, from 0.5 to about 1.78, clear
  // of the 1.5 checked.
  physics().setGravity({0, 9.81f, 0});
  steps(25);
  EXPECT_GT(at(resting).y, 1.5f);
  EXPECT_EQ(physics().gravity(), (Vec3{0, 9.81f, 0}));
}

struct ForceCase {
  ForceMode mode;
  float velocityAfterOneStep;  // of a 2 kg body pushed with 4 along Z
};

class ForceModes : public Bodies, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityByTheirRule) {
  RigidBody* b = ball({0, 0, 0}, false);
  b->setMass(2);
  b->setAngularDrag(0);
  b->addForce({0, 0, 4}, GetParam().mode);
  steps(1);
  EXPECT_NEAR(b->velocity().z, GetParam().velocityAfterOneStep, 1e-5);
  // No force is added before this second step, so a mode that left its push in place would show
  // twice the change here.
  steps(1);
  EXPECT_NEAR(b->velocity().z, GetParam().velocityAfterOneStep, 1e-5)
      << "continuous forces last one step";
}

// Mass divides Force and Impulse, and the step length scales Force and Acceleration. A push of 4
// on 2 kg therefore gives 0.04, 0.08, 2 and 4 in this order, four results far enough apart to
// expose a mix-up of modes.
INSTANTIATE_TEST_SUITE_P(Cases, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 4.f / 2 * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 4 * 0.02f},
                                           ForceCase{ForceMode::Impulse, 4.f / 2},
                                           ForceCase{ForceMode::VelocityChange, 4}));

TEST_F(Bodies, DragSlowsByOneOverOnePlusDragTimesStep) {
  RigidBody* b = ball({0, 0, 0}, false);
  b->setDrag(2);
  b->setVelocity({3, 0, 0});
  steps(10);
  // Each step divides the speed by 1.04, so ten steps leave 3 / 1.480 = 2.027. Multiplying by 0.96
  // each step would give 1.994 and exponential decay 2.011, both well outside the tolerance.
  EXPECT_NEAR(b->velocity().x, 3 / std::pow(1 + 2 * 0.02, 10), 1e-4);
}

TEST_F(Bodies, FrozenRotationKeepsACapsuleUprightWhenItTrips) {
  floor();
  // The step's top is at 0.3 and its near side at x = 1, in the way of a walker pushed along +X
  // from the origin. The second walker gets the same obstacle 3 further along Z.
  box(object("Step", {1.2f, 0.15f, 0}), {0.4f, 0.3f, 4});
  RigidBody* frozen = walker({0, 0, 0}, true, "Frozen");
  frozen->setFreezeRotation({true, true, true});
  RigidBody* free = walker({0, 0, 3}, true, "Free");
  box(object("Step2", {1.2f, 0.15f, 3}), {0.4f, 0.3f, 4});
  steps(5);
  for (RigidBody* b : {frozen, free})
    for (int i = 0; i < 3; ++i) {
      // The sideways part of the push keeps the trip from being purely about one axis, so the
      // freeze has to hold on more than that one.
      b->addForce({2, 0, 0.5f}, ForceMode::Impulse);
      steps(20);
    }
  EXPECT_LT(angleBetween(frozen->object().transform().rotation(), Quat{}), 0.01f);
  EXPECT_EQ(frozen->angularVelocity(), (Vec3{0, 0, 0}));
  EXPECT_GT(angleBetween(free->object().transform().rotation(), Quat{}), 5.f)
      << "the same push tips a capsule whose rotation is free";
}

TEST_F(Bodies, FrozenPositionAxisHoldsAgainstGravityAndPushes) {
  RigidBody* b = ball({0, 5, 0});
  b->setFreezePosition({false, true, false});
  b->addForce({1, 3, 0}, ForceMode::VelocityChange);
  // In 25 steps, half a second, the free X axis covers 0.5 at speed 1. The upward 3 and gravity
  // both act on the frozen Y axis, which has to stay at exactly 5.
  steps(25);
  EXPECT_EQ(at(b).y, 5);
  EXPECT_NEAR(at(b).x, 0.5, 1e-4);
}

TEST_F(Bodies, KinematicBodyFollowsMovesIgnoresGravityAndPushesDynamicOnes) {
  floor();
  GameObject* pusher = object("Pusher", {0, 0.5f, 0});
  box(pusher, {1, 1, 1});
  RigidBody* kinematic = body(pusher, true, true);
  GameObject* crate = object("Crate", {1.5f, 0.5f, 0});
  box(crate, {1, 1, 1});
  body(crate);
  steps(5);

  for (int i = 1; i <= 50; ++i) {
    // The target is absolute and each one gets a single step: 0.04 per step is 2 units per second,
    // ending at x = 2.
    kinematic->movePosition({0.04f * i, 0.5f, 0});
    steps(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 2, 1e-5);
  EXPECT_NEAR(pusher->transform().position().y, 0.5, 1e-5);
  // Two boxes of half width 0.5 touch with their centres 1 apart, so the crate belongs near x = 3.
  // The limit of 2.9 allows for slight overlap.
  EXPECT_GT(crate->transform().position().x, 2.9f) << "pushed ahead of the kinematic box";
}

TEST_F(Bodies, KinematicBodyFollowsItsObjectMovedByScript) {
  GameObject* door = object("Door", {0, 1, 0});
  box(door, {1, 2, 0.1f});
  body(door, true, true);
  box(object("Sensor", {3, 1, 0}), {1, 1, 1}, true);
  for (int i = 1; i <= 75; ++i) {
    // The transform is written directly instead of calling movePosition, and the sensor still has
    // to notice. The door's edge reaches the sensor's side at 2.5 when its centre is at 2, and it
    // stops at 3, still inside. That is why one enter per side is expected and no exit.
    door->transform().setPosition({0.04f * i, 1, 0});
    steps(1);
  }
  EXPECT_EQ(take(), (Lines{"Sensor enter Door", "Door enter Sensor"}));
}

TEST_F(Bodies, KinematicSwitchAtRunTime) {
  RigidBody* b = ball({0, 5, 0});
  b->setKinematic(true);
  steps(20);
  EXPECT_EQ(at(b).y, 5);
  b->setKinematic(false);
  // 30 steps of free fall drop the ball about 1.82, to 3.18.
  steps(30);
  EXPECT_LT(at(b).y, 4);
}

TEST_F(Bodies, RestingBodyFallsAsleepAndWakes) {
  floor();
  RigidBody* b = ball({0, 0.5f, 0});
  ASSERT_GT(stepUntil([&] { return b->isSleeping(); }, 400), 0);
  b->wakeUp();
  EXPECT_FALSE(b->isSleeping());
  b->sleep();
  EXPECT_TRUE(b->isSleeping());
  b->setVelocity({1, 0, 0});
  EXPECT_FALSE(b->isSleeping());
  // Ten steps at speed 1 would cover 0.2. The check asks for half of that, which leaves room for
  // friction with the floor.
  steps(10);
  EXPECT_GT(at(b).x, 0.1f);
}

TEST_F(Bodies, BodyAddedAtRunTimeTakesOverTheCollidersAtOnce) {
  floor();
  GameObject* item = object("Item", {0, 3, 0});
  auto* collider = box(item, {0.2f, 0.2f, 0.2f});
  box(object("Handle", {0, 3.2f, 0}, item), {0.1f, 0.2f, 0.1f});
  steps(10);
  EXPECT_EQ(item->transform().position().y, 3) << "static without a body";

  // A thrown item gets a fresh body, moving at once.
  auto* thrown = item->addComponent<RigidBody>();
  // The push comes in the same frame as the new body and before any step, so it must not be lost
  // while the colliders change over.
  thrown->addForce({2, 0, 0}, ForceMode::VelocityChange);
  EXPECT_EQ(collider->attachedRigidBody(), thrown);
  EXPECT_EQ(item->find("Handle")->getComponent<BoxCollider>()->attachedRigidBody(), thrown);
  steps(100);
  // The item's centre can lie at most 0.3 above the floor, even standing on its handle, so 0.4
  // holds however it lands.
  EXPECT_LT(item->transform().position().y, 0.4f) << "landed on the floor";
  EXPECT_GT(item->transform().position().x, 0.5f);
  const Vec3 handle = item->find("Handle")->transform().position();
  // Measured in the item's own frame, the handle's offset does not depend on how the item tumbled.
  const Vec3 offset = item->transform().inverseTransformPoint(handle);
  EXPECT_NEAR(distance(offset, {0, 0.2f, 0}), 0, 1e-4) << "the child collider moved with it";

  ctx.world().destroy(*thrown);
  steps(1);
  EXPECT_EQ(collider->attachedRigidBody(), nullptr);
  const Vec3 rest = item->transform().position();
  steps(50);
  EXPECT_EQ(item->transform().position(), rest) << "its colliders are static again";
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast(rest + Vec3{0, 2, 0}, {0, -1, 0}, 5, hit));
  // The item may have come to rest either way up, so the ray from above can meet the box or its
  // handle first.
  EXPECT_TRUE(hit.collider->object().name() == "Item" || hit.collider->object().name() == "Handle");
  EXPECT_EQ(hit.collider->attachedRigidBody(), nullptr);
}

// Picking up and putting down: a collider given a new parent moves with the body it is under
// now, with nothing else changed that frame.
TEST_F(Bodies, ColliderGivenANewParentMovesWithItsNewBody) {
  RigidBody* carrier = ball({0, 5, 0}, false);
  carrier->setVelocity({1, 0, 0});
  GameObject* item = object("Item", {10, 0, 0});
  auto* collider = box(item, {0.2f, 0.2f, 0.2f});
  steps(5);
  ctx.world().setParent(*item, &carrier->object(), false);
  EXPECT_EQ(collider->attachedRigidBody(), carrier);
  // No step runs between the two changes of parent, so each attachment check shows the effect of
  // setParent alone.
  ctx.world().setParent(*item, nullptr, true);
  EXPECT_EQ(collider->attachedRigidBody(), nullptr);
  const Vec3 left = item->transform().position();
  steps(5);
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast(left + Vec3{0, 2, 0}, {0, -1, 0}, 5, hit));
  EXPECT_EQ(hit.collider, collider) << "static where it was put down";
}

// A body whose one solid sits in its own frame is simulated as that shape alone: turning the
// solid within the body, or removing it, must reach the simulation all the same.
TEST_F(Bodies, ItsOnlySolidTurnedOrRemovedWithinIt) {
  RigidBody* carrier = body(object("Carrier", {0, 0, 0}), false);
  GameObject* plank = object("Plank", {0, 0, 0}, &carrier->object());
  auto* solid = box(plank, {2, 0.1f, 0.1f});
  // Casts straight down from 2 above the point and accepts only the plank's box. The box reaches 1
  // along its length but 0.05 across, so probes at 0.8 on X and on Z tell which way it lies.
  const auto hitsAt = [&](Vec3 p) {
    RaycastHit hit;
    return physics().raycast(p + Vec3{0, 2, 0}, {0, -1, 0}, 5, hit) && hit.collider == solid;
  };
  steps(1);
  EXPECT_TRUE(hitsAt({0.8f, 0, 0}));
  EXPECT_FALSE(hitsAt({0, 0, 0.8f}));

  plank->transform().setLocalEulerAngles({0, 90, 0});
  steps(1);
  EXPECT_FALSE(hitsAt({0.8f, 0, 0})) << "turned with its object";
  EXPECT_TRUE(hitsAt({0, 0, 0.8f}));

  plank->transform().setLocalEulerAngles({0, 0, 0});
  steps(1);
  EXPECT_TRUE(hitsAt({0.8f, 0, 0})) << "and back";

  ctx.world().destroy(*solid);
  steps(3);
  RaycastHit hit;
  // The solid has been destroyed, so this asks for no hit at all instead of comparing with its
  // pointer through hitsAt.
  EXPECT_FALSE(physics().raycast({0.8f, 2, 0}, {0, -1, 0}, 5, hit)) << "gone with it";
  EXPECT_EQ(carrier->object().transform().position(), (Vec3{0, 0, 0}));
}

TEST_F(Bodies, SecondBodyOnAnObjectIsRefused) {
  RigidBody* first = ball({0, 0, 0}, false);
  first->object().addComponent<RigidBody>();
  // Refusal is reported as an error and not thrown. The count is asserted because the next line
  // reads the first entry.
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("already has a rigid body"), std::string::npos);
}

TEST_F(Bodies, DynamicBodyMovedByScriptIsPlacedThereKeepingItsVelocity) {
  RigidBody* b = ball({0, 0, 0}, false);
  b->setVelocity({1, 0, 0});
  steps(5);
  b->object().transform().setPosition({10, 0, 0});
  steps(5);
  // 0.1 travelled before the move is discarded and 0.1 after it is kept. Losing the velocity would
  // give 10, and ignoring the script's move 0.2.
  EXPECT_NEAR(at(b).x, 10.1f, 1e-4);
}

}  // namespace
}  // namespace cradle::test
