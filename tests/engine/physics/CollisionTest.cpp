// Collision entries: solid contacts where at least one side is a dynamic body.

#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace cradle::test {
namespace {

// Drops, rests and slides bodies in small built scenes and compares the lines their ContactLog
// scripts write. A solid contact gives one line per side, and in the pairs checked here the object
// created first hears it first. take() empties the log, so a test can discard what happened while
// a scene settled and then check only what follows.
class Collisions : public PhysicsTest {};

TEST_F(Collisions, FallingBoxAndFloorEachHearOneEntry) {
  floor();
  GameObject* crate = object("Crate", {0, 3, 0});
  box(crate, {1, 1, 1});
  body(crate);
  std::vector<float> heights;
  // The key must match the written line exactly. The hook runs inside the step that reports the
  // contact, so it records the crate's height at that moment and not after all 150 steps.
  contacts().hooks["Crate collision Floor"] = [&](Component& c) {
    heights.push_back(c.object().transform().position().y);
  };
  steps(150);
  EXPECT_EQ(take(), (Lines{"Floor collision Crate", "Crate collision Floor"}));
  ASSERT_EQ(heights.size(), 1u);
  EXPECT_NEAR(heights[0], 0.5f, 0.2f) << "heard when it reached the floor";
}

enum class Rest { Box, Capsule, SlidingCapsule };

class Resting : public Collisions, public ::testing::WithParamInterface<Rest> {};

TEST_P(Resting, BodyOnTheFloorHearsOneEntry) {
  floor();
  RigidBody* b = nullptr;
  if (GetParam() == Rest::Box) {
    // Half the box's height above the floor's top at y = 0, so it starts touching and not falling.
    GameObject* crate = object("Body", {0, 0.5f, 0});
    box(crate, {1, 1, 1});
    b = body(crate);
  } else {
    b = walker({0, 0, 0}, true, "Body");
    // Keeps the capsule upright; tipping over would change the contact being tested.
    b->setFreezeRotation({true, true, true});
  }
  for (int i = 0; i < 150; ++i) {
    // Set again before each step so that friction can't stop the slide, keeping the vertical speed
    // so that gravity still acts. 150 steps of 0.02 s at 2 units per second cover 6 units, within
    // the floor's 10 from centre to edge.
    if (GetParam() == Rest::SlidingCapsule) b->setVelocity({0, b->velocity().y, 2});
    steps(1);
  }
  EXPECT_EQ(take(), (Lines{"Floor collision Body", "Body collision Floor"}));
}

std::string restName(const ::testing::TestParamInfo<Rest>& rest) {
  switch (rest.param) {
    case Rest::Box:
      return "Box";
    case Rest::Capsule:
      return "Capsule";
    case Rest::SlidingCapsule:
      return "SlidingCapsule";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Cases, Resting,
                         ::testing::Values(Rest::Box, Rest::Capsule, Rest::SlidingCapsule),
                         restName);

TEST_F(Collisions, BoxLandingOnAResterIsHeardByBoth) {
  floor();
  GameObject* lower = object("Lower", {0, 0.5f, 0});
  box(lower, {1, 1, 1});
  body(lower);
  steps(50);
  // Discards the lines from Lower settling on the floor, so the final check also shows that this
  // contact isn't reported again when Upper lands.
  take();
  GameObject* upper = object("Upper", {0, 3, 0});
  box(upper, {1, 1, 1});
  body(upper);
  steps(150);
  EXPECT_EQ(take(), (Lines{"Lower collision Upper", "Upper collision Lower"}));
}

TEST_F(Collisions, ChildColliderOfABodyReportsForItself) {
  floor();
  GameObject* cart = object("Cart", {0, 2, 0});
  box(cart, {1, 0.2f, 1});
  // The wheel spans y = 1.7 to 1.9 and the cart's underside is at 1.9, so the wheel reaches the
  // floor first.
  box(object("Wheel", {0, 1.8f, 0}, cart), {0.2f, 0.2f, 0.2f});
  body(cart);
  steps(100);
  Lines lines = take();
  ASSERT_FALSE(lines.empty());
  // Only the first two lines are checked, since the cart may tip and touch the floor afterwards.
  EXPECT_EQ(lines.front(), "Floor collision Wheel");
  EXPECT_EQ(lines[1], "Wheel collision Floor");
}

TEST_F(Collisions, NoEntriesForTriggersOrStaticsOrKinematicsAgainstStatics) {
  floor();
  box(object("Pad", {0, 0.25f, 0}), {2, 0.5f, 2}, true);
  GameObject* lift = object("Lift", {3, 0.5f, 0});
  box(lift, {1, 1, 1});
  RigidBody* kinematic = body(lift, false, true);
  for (int i = 0; i < 20; ++i) {
    // The last move, i = 19, puts the centre at 0.31 and the underside at -0.19, so the lift
    // really does push into the static floor.
    kinematic->movePosition({3, 0.5f - 0.01f * i, 0});
    steps(1);
  }
  EXPECT_EQ(take(), Lines{});
}

}  // namespace
}  // namespace cradle::test
