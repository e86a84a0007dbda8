// Trigger notifications: exact enter and exit, who receives them and in what order, pairs
// of trigger volumes, exits when a side stops taking part, and still sides that keep their
// answer until one of them moves.

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace cradle::test {
namespace {

// These tests build small scenes from the kit's helpers, step the simulation and compare the
// recorded notification lines with an expected list. A line reads receiver, event, other side, so
// one overlap yields two lines. take() hands over the lines gathered since the last call, which
// lets a test drop its set-up lines or check one phase at a time. Hooks, keyed by the same text,
// run code while a line is being delivered. The parameterised suites put one scene through many
// rows, and the order of the lines is part of what they check.
class Triggers : public PhysicsTest {};

TEST_F(Triggers, CapsulePushedThroughATriggerEntersAndExitsOnceEachWay) {
  box(object("Gate", {3, 1, 0}), {1, 2, 2}, true);
  RigidBody* walker = this->walker({0, 0, 0});
  const auto x = [&] { return walker->object().transform().position().x; };
  // The capsule (radius 0.3) overlaps the gate for 2.2 < x < 3.8.
  std::vector<float> enteredAt, exitedAt;
  // The hook reads the position at the moment of delivery, so the bounds at the end of the test
  // can tell a prompt notification from one that comes a step late.
  contacts().hooks["Walker enter Gate"] = [&](Component&) { enteredAt.push_back(x()); };
  contacts().hooks["Walker exit Gate"] = [&](Component&) { exitedAt.push_back(x()); };

  // At 0.04 m per step, 150 steps carry the capsule about 6 m, well past the far edge at 3.8.
  walker->addForce({2, 0, 0}, ForceMode::Impulse);
  steps(150);
  EXPECT_EQ(take(), (Lines{"Gate enter Walker", "Walker enter Gate", "Gate exit Walker",
                           "Walker exit Gate"}));
  // Twice the first impulse: half of it cancels the motion and the rest sends the capsule back at
  // the same speed, to end near x = 0.
  walker->addForce({-4, 0, 0}, ForceMode::Impulse);
  steps(150);
  EXPECT_EQ(take(), (Lines{"Gate enter Walker", "Walker enter Gate", "Gate exit Walker",
                           "Walker exit Gate"}));

  // Each notification comes in the step the overlap began or ended (0.04 m per step).
  ASSERT_EQ(enteredAt.size(), 2u);
  ASSERT_EQ(exitedAt.size(), 2u);
  // An edge is overshot by at most one step, 0.04 m, with 0.001 added for rounding. On the way
  // back the capsule enters at 3.8 and leaves at 2.2, so the comparisons turn round.
  EXPECT_GT(enteredAt[0], 2.2f);
  EXPECT_LT(enteredAt[0], 2.2f + 0.041f);
  EXPECT_GT(exitedAt[0], 3.8f);
  EXPECT_LT(exitedAt[0], 3.8f + 0.041f);
  EXPECT_LT(enteredAt[1], 3.8f);
  EXPECT_GT(enteredAt[1], 3.8f - 0.041f);
  EXPECT_LT(exitedAt[1], 2.2f);
  EXPECT_GT(exitedAt[1], 2.2f - 0.041f);
}

TEST_F(Triggers, EntriesOfOneStepArriveInCreationOrder) {
  // The names are deliberately out of alphabetical order, so sorting by name would give a
  // different list from creation order.
  for (const char* name : {"Zed", "Alpha", "Mid"})
    box(object(name, {5, 1, 0}), {1, 1, 1}, true);
  RigidBody* walker = this->walker({0, 0, 0});
  steps(1);
  // Jumping straight to the shared position makes all three overlaps begin in the same step;
  // walking there would not prove as much about ordering within a step.
  walker->object().transform().setPosition({5, 0, 0});
  steps(1);
  EXPECT_EQ(take(), (Lines{"Zed enter Walker", "Walker enter Zed", "Alpha enter Walker",
                           "Walker enter Alpha", "Mid enter Walker", "Walker enter Mid"}));
}

TEST_F(Triggers, OtherSideStillHearsAnEntryThatDeactivatedTheTrigger) {
  box(object("PickPoint", {0, 1, 0}), {1, 1, 1}, true);
  // This runs while the entry is being delivered, after the trigger has heard it and before the
  // walker has. The pair must survive its trigger's deactivation long enough to tell the other
  // side.
  contacts().hooks["PickPoint enter Walker"] = [](Component& c) { c.object().setActive(false); };
  walker({-2, 0, 0})->setVelocity({5, 0, 0});
  int step = stepUntil([&] { return !contacts().lines.empty(); });
  ASSERT_GT(step, 0);
  // All within the one step: the entry to both sides, then the exits the deactivation made.
  EXPECT_EQ(take(), (Lines{"PickPoint enter Walker", "Walker enter PickPoint",
                           "PickPoint exit Walker", "Walker exit PickPoint"}));
  // At 0.1 m per step the walker goes on about 2 m, through the place of the inactive trigger and
  // out beyond it, without another line.
  steps(20);
  EXPECT_EQ(take(), Lines{});
}

// The ways a pair can end without either side moving; the switch in the test carries out one of
// them per row.
enum class Leave {
  DeactivateTrigger,
  DeactivateOther,
  DeactivateOthersParent,
  DisableTriggerCollider,
  DisableOtherCollider,
  DestroyOther,
  DestroyOtherCollider
};

struct LeaveCase {
  Leave how;
  Lines expected;
};

class LeavingPair : public Triggers, public ::testing::WithParamInterface<LeaveCase> {};

// The overlap is established and its entries are consumed first. Nothing moves afterwards, so the
// lines that follow can come only from the change made in the switch.
TEST_P(LeavingPair, ExitsWhenEitherSideStopsTakingPart) {
  GameObject* gate = object("Gate", {0, 1, 0});
  BoxCollider* trigger = box(gate, {2, 2, 2}, true);
  GameObject* holder = object("Holder", {0, 0, 0});
  GameObject* other = object("Other", {0, 1, 0}, holder);
  SphereCollider* sphere = other->addComponent<SphereCollider>();
  // The trigger has no body, so Other needs one: a static trigger does not pair with a static
  // collider.
  body(other, false);
  steps(1);
  ASSERT_EQ(take(), (Lines{"Gate enter Other", "Other enter Gate"}));

  switch (GetParam().how) {
    case Leave::DeactivateTrigger:
      gate->setActive(false);
      break;
    case Leave::DeactivateOther:
      other->setActive(false);
      break;
    case Leave::DeactivateOthersParent:
      holder->setActive(false);
      break;
    case Leave::DisableTriggerCollider:
      trigger->setEnabled(false);
      break;
    case Leave::DisableOtherCollider:
      sphere->setEnabled(false);
      break;
    case Leave::DestroyOther:
      ctx.world().destroy(*other);
      break;
    // Only the collider goes. The object lives on and still hears its exit, unlike in the
    // DestroyOther case.
    case Leave::DestroyOtherCollider:
      ctx.world().destroy(*sphere);
      break;
  }
  // Three steps rather than one, so that an exit repeated in a later step would also fail the
  // comparison.
  steps(3);
  EXPECT_EQ(take(), GetParam().expected);
}

const Lines kBothExit = {"Gate exit Other", "Other exit Gate"};

INSTANTIATE_TEST_SUITE_P(Cases, LeavingPair,
                         ::testing::Values(LeaveCase{Leave::DeactivateTrigger, kBothExit},
                                           LeaveCase{Leave::DeactivateOther, kBothExit},
                                           LeaveCase{Leave::DeactivateOthersParent, kBothExit},
                                           LeaveCase{Leave::DisableTriggerCollider, kBothExit},
                                           LeaveCase{Leave::DisableOtherCollider, kBothExit},
                                           // A destroyed object's scripts hear nothing more.
                                           LeaveCase{Leave::DestroyOther, {"Gate exit Other"}},
                                           LeaveCase{Leave::DestroyOtherCollider, kBothExit}));

// Who hears about a collider that is a child of a moving body: the child's own object, never
// the body's owner.
struct ChildCase {
  // Becomes part of the test's name, so it must be unique in the suite and made of letters, digits
  // or underscores.
  const char* name;
  bool childIsTrigger;
  bool stationIsTrigger;
  Lines expected;  // when the child reaches the station
};

class ChildOfBody : public Triggers, public ::testing::WithParamInterface<ChildCase> {};

TEST_P(ChildOfBody, NotifiesTheChildsOwnObjectNotTheBodyOwner) {
  const ChildCase& c = GetParam();
  box(object("Tap", {3, 1, 0}), {1, 1, 1}, c.stationIsTrigger);
  RigidBody* mother = walker({0, 0, 0}, false, "Mother");
  GameObject* item = object("Feeder", {0.8f, 1, 0}, &mother->object());
  box(item, {0.2f, 0.2f, 0.2f}, c.childIsTrigger);
  mother->setVelocity({2, 0, 0});

  ASSERT_GT(stepUntil([&] { return !contacts().lines.empty(); }), 0);
  EXPECT_EQ(take(), c.expected);
  // The child has no body of its own; its collider belongs to the mother's body even though the
  // notifications name the child.
  EXPECT_EQ(item->getComponent<BoxCollider>()->attachedRigidBody(), mother);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChildOfBody,
    ::testing::Values(
        ChildCase{"SolidItemIntoStation", false, true, {"Tap enter Feeder", "Feeder enter Tap"}},
        ChildCase{"TriggerItemIntoSolid", true, false, {"Feeder enter Tap", "Tap enter Feeder"}},
        // Two trigger volumes: the static one hears first.
        ChildCase{"TriggerItemIntoStation", true, true, {"Tap enter Feeder", "Feeder enter Tap"}}),
    [](const auto& c) { return std::string(c.param.name); });

// Tap spans 2.5 to 3.5. With the mother at x, the feeder covers x + 0.7 to x + 0.9 and her capsule
// x - 0.3 to x + 0.3. The feeder therefore enters at x = 1.6, the capsule enters at 2.2, the
// feeder leaves at 2.8 and the capsule at 3.8, which is the order expected. The run ends at x = 4.
TEST_F(Triggers, BodysOwnCapsuleStillNotifiesTheOwner) {
  box(object("Tap", {3, 1, 0}), {1, 1, 1}, true);
  RigidBody* mother = walker({0, 0, 0}, false, "Mother");
  box(object("Feeder", {0.8f, 1, 0}, &mother->object()), {0.2f, 0.2f, 0.2f});
  mother->setVelocity({2, 0, 0});
  steps(100);
  EXPECT_EQ(take(),
            (Lines{"Tap enter Feeder", "Feeder enter Tap", "Tap enter Mother", "Mother enter Tap",
                   "Tap exit Feeder", "Feeder exit Tap", "Tap exit Mother", "Mother exit Tap"}));
}

// Two overlapping trigger volumes, each static or moving with a kinematic body.
struct TwoTriggersCase {
  const char* name;
  bool firstMoves;
  bool secondMoves;
  Lines expected;
};

class TwoTriggers : public Triggers, public ::testing::WithParamInterface<TwoTriggersCase> {};

// First covers -0.5 to 0.5 and Second 0 to 1, so they overlap from the start. Neither is ever
// moved: having a body is what lets the pair form. Five steps also show that a lasting overlap is
// announced once.
TEST_P(TwoTriggers, PairOnlyWhenOneMovesWithABody) {
  const TwoTriggersCase& c = GetParam();
  GameObject* first = object("First", {0, 0, 0});
  box(first, {1, 1, 1}, true);
  if (c.firstMoves) body(first, false, true);
  GameObject* second = object("Second", {0.5f, 0, 0});
  box(second, {1, 1, 1}, true);
  if (c.secondMoves) body(second, false, true);
  steps(5);
  EXPECT_EQ(take(), c.expected);
}

// With one body the static volume hears first, even when it was created second. With two bodies
// First, the earlier one, hears first.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoTriggers,
    ::testing::Values(
        TwoTriggersCase{"BothStatic", false, false, {}},
        TwoTriggersCase{"FirstMoves", true, false, {"Second enter First", "First enter Second"}},
        TwoTriggersCase{"SecondMoves", false, true, {"First enter Second", "Second enter First"}},
        TwoTriggersCase{"BothMove", true, true, {"First enter Second", "Second enter First"}}),
    [](const auto& c) { return std::string(c.param.name); });

// A sleeping crate (with a hand on a child object, 1.5 to its right) and a zone that is
// static or carried by a kinematic body: whichever side moves is tested again, and a still
// pair keeps its answer.
struct StillCase {
  const char* name;
  bool carried;  // the zone is a child of a kinematic carrier
  // Equal values mean that the zone is left alone.
  Vec3 zoneFrom, zoneTo;
  Vec3 handTo;  // the hand's new place in the crate's frame
  Lines expected;
};

class StillSides : public Triggers, public ::testing::WithParamInterface<StillCase> {};

TEST_P(StillSides, WhicheverSideMovesIsTestedAgain) {
  const StillCase& c = GetParam();
  GameObject* carrier = object("Carrier", c.zoneFrom);
  // The carrier exists in every row. Without a body it is a plain parent, so the zone under it
  // counts as static even when a script moves it.
  if (c.carried) body(carrier, false, true);
  GameObject* zone = object("Zone", c.zoneFrom, carrier);
  box(zone, {1, 1, 1}, true);
  GameObject* crate = object("Crate", {4, 1, 0});
  box(crate, {0.5f, 0.5f, 0.5f});
  RigidBody* crateBody = body(crate, false);
  GameObject* hand = object("Hand", {5.5f, 1, 0}, crate);
  box(hand, {0.2f, 0.2f, 0.2f});
  steps(2);
  // Drops the entries of rows whose zone starts on the crate; only what happens after the crate
  // sleeps matters.
  take();
  crateBody->sleep();
  steps(3);
  // If the crate were awake, the rest would not show how sleeping sides are handled.
  ASSERT_TRUE(crateBody->isSleeping());
  EXPECT_EQ(take(), Lines{});  // asleep, in the zone or not, nothing changes

  if (c.zoneTo != c.zoneFrom) carrier->transform().setPosition(c.zoneTo);
  // Runs in every row. For kHandStays it writes the value the hand already has, 5.5 - 4 = 1.5,
  // which must produce no lines.
  hand->transform().setLocalPosition(c.handTo);
  steps(2);
  EXPECT_EQ(take(), c.expected);
}

const Vec3 kHandStays{1.5f, 0, 0};
// The zone is 1 wide. On the crate it covers 3.5 to 4.5 and misses the hand, which starts at 5.4.
// To the right it covers 6.5 to 7.5, where a hand moved to local 3 lands at 4 + 3 = 7 while the
// crate ends at 4.25.
const Vec3 kOnCrate{4, 1, 0}, kOffCrate{0, 1, 0}, kRightOfCrate{7, 1, 0};
const Lines kCrateEnters = {"Zone enter Crate", "Crate enter Zone"};
const Lines kCrateExits = {"Zone exit Crate", "Crate exit Zone"};
const Lines kHandEnters = {"Zone enter Hand", "Hand enter Zone"};

// In the last row the hand lands at 4.3, inside a zone that already holds the crate. Only the
// hand's entry may appear: the crate's own pair is neither repeated nor ended.
INSTANTIATE_TEST_SUITE_P(
    Cases, StillSides,
    ::testing::Values(
        StillCase{"ZoneMovedOntoCrate", false, kOffCrate, kOnCrate, kHandStays, kCrateEnters},
        StillCase{"ZoneMovedOffCrate", false, kOnCrate, kOffCrate, kHandStays, kCrateExits},
        StillCase{"CarriedZoneOntoCrate", true, kOffCrate, kOnCrate, kHandStays, kCrateEnters},
        StillCase{"CarriedZoneOffCrate", true, kOnCrate, kOffCrate, kHandStays, kCrateExits},
        StillCase{"NeitherMovesInside", false, kOnCrate, kOnCrate, kHandStays, {}},
        // The crate sleeps on; its compound changes.
        StillCase{"HandMovedIntoZone", false, kRightOfCrate, kRightOfCrate, {3, 0, 0}, kHandEnters},
        // The zone already meets the crate's compound.
        StillCase{
            "HandMovedIntoZoneOverCrate", false, kOnCrate, kOnCrate, {0.3f, 0, 0}, kHandEnters}),
    [](const auto& c) { return std::string(c.param.name); });

// Pegs stand 0.5 apart and are 0.2 wide. The gate at 34.5 starts at 34.4 and peg 68 ends at 34.1,
// so only the last peg can meet it. A cap on the colliders tested per body would lose exactly that
// one.
TEST_F(Triggers, EveryColliderOfABodyWithVeryManyIsTested) {
  GameObject* rack = object("Rack", {0, 1, 0});
  body(rack, false);
  for (int i = 0; i < 70; ++i)
    box(object("Peg" + std::to_string(i), {0.5f * i, 1, 0}, rack), {0.2f, 0.2f, 0.2f});
  box(object("Gate", {0.5f * 69, 1, 0}), {0.2f, 0.2f, 0.2f}, true);
  steps(3);
  EXPECT_EQ(take(), (Lines{"Gate enter Peg69", "Peg69 enter Gate"}));
}

TEST_F(Triggers, StaticTriggerMovedByScriptStillNeverPairsWithStatics) {
  GameObject* room = object("Room", {10, 0, 0});
  box(room, {2, 2, 2}, true);
  box(object("Wall", {0, 0, 0}), {1, 1, 1});
  steps(1);
  // Puts the room right over the wall. Neither has a body, so moving the transform alone must not
  // create a pair.
  room->transform().setPosition({0, 0, 0});
  steps(3);
  EXPECT_EQ(take(), Lines{});
}

TEST_F(Triggers, TriggerVolumesDoNotStopBodies) {
  box(object("Gate", {2, 1, 0}), {1, 2, 2}, true);
  RigidBody* walker = this->walker({0, 0, 0});
  walker->setVelocity({2, 0, 0});
  steps(100);
  // 100 steps of 0.04 m give 4 m. The gate is behind the walker by then, so both a stop and a
  // slowdown inside it would show here or in the velocity.
  EXPECT_NEAR(walker->object().transform().position().x, 4, 0.01);
  EXPECT_NEAR(walker->velocity().x, 2, 1e-3);
}

}  // namespace
}  // namespace cradle::test
