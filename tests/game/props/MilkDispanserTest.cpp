// The milk dispenser: which entries start a filling, the filling's timeline, the single
// advance of the task chain per use, and the spent dispenser until it is re-armed.

#include <gtest/gtest.h>

#include "game/props/MilkDispanser.h"
#include "tests/game/props/MotherFixture.h"

namespace cradle::test {
namespace {

// These tests carry a feeder into the dispenser's trigger volume and follow what comes of it on a
// clock that starts with that entry. An accepted entry shows the waiting objects and stops the
// mother at once; about 3 s later it releases her and advances the task chain, and the feeder's
// slots change over the next two seconds. Two states limit repeats: onetime() stays set after a
// use until it is cleared, and advancing() covers a window in which another use cannot advance the
// chain again.
class Dispenser : public MotherFixture {
 protected:
  Dispenser() {
    GameObject* o = station("Dispenser", kAt);
    dispenser = o->addComponent<MilkDispanser>();
    // Iterates over the addresses of the members so that each gets its own object; all start
    // hidden, as the tests check that a filling shows them.
    for (GameObject** shown : {&panel, &bar, &stream, &openFeeder})
      *shown = world().createObject("Shown", nullptr, false);
    setField(*dispenser, "body", FieldValue{mother});
    setField(*dispenser, "player", FieldValue{mother});
    setField(*dispenser, "cookingWaitPanel", FieldValue{panel});
    setField(*dispenser, "foodMakeBar", FieldValue{bar});
    setField(*dispenser, "milkparticles", FieldValue{stream});
    setField(*dispenser, "openfeder", FieldValue{openFeeder});
    // Switched on so that the tests can see them go off; kFeederFilling stays off, as the fixture
    // made it, because it has to come on.
    for (int shown : {slot::kReadyFeeder, slot::kFeederAtDispenser, slot::kFeederLeavingDispenser})
      slot(shown)->setActive(true);
    // A child of the mother at her hand, so reachInto() brings it to the centre of the volume.
    feeder = carried(tag::kCleanFeeder);
  }

  static constexpr Vec3 kAt{10, 1, 10};
  MilkDispanser* dispenser = nullptr;
  GameObject* feeder = nullptr;
  GameObject *panel = nullptr, *bar = nullptr, *stream = nullptr, *openFeeder = nullptr;
};

TEST_F(Dispenser, FillsTheFeederAndAdvancesTheChainOnceOnItsTimeline) {
  seconds(kStep);
  EXPECT_EQ(MilkDispanser::instance(*ctx), dispenser);
  reachInto(kAt);
  // Set as soon as the filling starts, not when it ends.
  EXPECT_TRUE(dispenser->onetime());
  EXPECT_TRUE(panel->activeSelf() && bar->activeSelf() && stream->activeSelf());
  EXPECT_TRUE(openFeeder->activeSelf());
  EXPECT_FALSE(slot(slot::kReadyFeeder)->activeSelf()) << "the feeder leaves her hand";
  EXPECT_FALSE(movement->enabled()) << "she stands still while it fills";
  EXPECT_EQ(animator->stateName(), "Pickup");

  // The checks bracket each event: 2.9 s is just before the advance and 3.1 s just after, so a
  // shift of more than a tenth of a second fails.
  seconds(2.9);
  EXPECT_EQ(counter->counter(), 0);
  EXPECT_FALSE(movement->enabled());
  seconds(0.2);  // 3.1 s
  EXPECT_FALSE(points[0]->activeSelf()) << "the lit point is put out";
  EXPECT_EQ(counter->counter(), 1);
  EXPECT_TRUE(points[1]->activeSelf());
  EXPECT_TRUE(movement->enabled());
  EXPECT_EQ(videoLevel(), 1);
  seconds(0.5);  // 3.6 s
  EXPECT_FALSE(stream->activeSelf());
  seconds(0.5);  // 4.1 s
  EXPECT_FALSE(slot(slot::kFeederLeavingDispenser)->activeSelf());
  EXPECT_TRUE(slot(slot::kFeederFilling)->activeSelf());
  EXPECT_FALSE(slot(slot::kFeederAtDispenser)->activeSelf());
  EXPECT_TRUE(panel->activeSelf());
  seconds(0.5);  // 4.6 s
  EXPECT_FALSE(panel->activeSelf() || bar->activeSelf());
  seconds(0.5);  // 5.1 s
  EXPECT_FALSE(slot(slot::kFeederFilling)->activeSelf());
  EXPECT_TRUE(slot(slot::kReadyFeeder)->activeSelf()) << "the full feeder is back in her hand";
  // The window outlasts the filling itself: still open at 5.1 s, closed by 7.1 s.
  EXPECT_TRUE(dispenser->advancing());
  seconds(2);  // 7.1 s
  EXPECT_FALSE(dispenser->advancing());
  EXPECT_EQ(counter->counter(), 1);
}

TEST_F(Dispenser, StaysSpentUntilReArmed) {
  reachInto(kAt);
  // Longer than both the filling and the advancing window, so it must be the spent state that
  // refuses the next entry.
  seconds(8);
  ASSERT_EQ(counter->counter(), 1);
  reenter(feeder);
  // Past the 3 s mark, so a late advance would show up as well.
  seconds(4);
  EXPECT_FALSE(panel->activeSelf()) << "a spent dispenser shows nothing";
  EXPECT_TRUE(movement->enabled());
  EXPECT_EQ(counter->counter(), 1);

  // Clearing the flag is all the re-arming there is; the entry must still be a new one, hence
  // reenter().
  dispenser->setOnetime(false);
  reenter(feeder);
  EXPECT_TRUE(panel->activeSelf());
  seconds(3.1);
  EXPECT_EQ(counter->counter(), 2) << "a re-armed dispenser advances again";
}

TEST_F(Dispenser, ASecondUseWithinTheWindowFillsButDoesNotAdvance) {
  reachInto(kAt);
  seconds(0.5);
  // Re-armed while the first use is still running, which leaves the advancing window as the one
  // thing that can hold back a second advance.
  dispenser->setOnetime(false);
  reenter(feeder);  // about 1 s after the first
  EXPECT_FALSE(movement->enabled());
  // Timed for the first use's advance to have happened while the second's is still to come; the
  // 1.1 s that follow take the second use past its own 3 s.
  seconds(2.5);
  EXPECT_EQ(counter->counter(), 1);
  seconds(1.1);  // the second use's advance is due
  EXPECT_EQ(counter->counter(), 1);
  EXPECT_EQ(videoLevel(), 1);
  EXPECT_TRUE(movement->enabled()) << "released 3 s after the second use too";
}

struct EntryCase {
  const char* name;
  std::string_view itemTag;
  // Goes into the dispenser's onetime field, and blocked into secondTime; either one alone is
  // enough to refuse the feeder.
  bool spent;
  bool blocked;
  bool fills;
};

class DispenserEntry : public Dispenser, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DispenserEntry, StartsOnlyForACleanFeederAtAnArmedFreeDispenser) {
  const EntryCase& c = GetParam();
  feeder->setTag(std::string(c.itemTag));
  // Both fields are set before the entry, since the decision falls in the step in which the feeder
  // arrives.
  setField(*dispenser, "onetime", FieldValue{c.spent});
  setField(*dispenser, "secondTime", FieldValue{c.blocked});
  reachInto(kAt);
  EXPECT_EQ(panel->activeSelf(), c.fills);
  EXPECT_EQ(movement->enabled(), !c.fills);
  // Waits beyond the time of an advance, so a refused entry is also shown to have no delayed
  // effect on the chain.
  seconds(3.1);
  EXPECT_EQ(counter->counter(), c.fills ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DispenserEntry,
    ::testing::Values(EntryCase{"CleanFeeder", tag::kCleanFeeder, false, false, true},
                      EntryCase{"DirtyFeeder", tag::kFeeder, false, false, false},
                      EntryCase{"Spent", tag::kCleanFeeder, true, false, false},
                      EntryCase{"Blocked", tag::kCleanFeeder, false, true, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(Dispenser, WithoutAnActivePickPointReleasesTheMotherAndLeavesTheChain) {
  // The other two points were created inactive, so now none is lit and there is nothing to advance
  // from. The error must not keep the mother standing still.
  points[0]->setActive(false);
  reachInto(kAt);
  seconds(3.1);
  EXPECT_EQ(counter->counter(), 0);
  EXPECT_TRUE(movement->enabled());
  // Stops the test here if nothing was reported, as back() needs at least one entry.
  ASSERT_FALSE(ctx.errors.empty());
  EXPECT_NE(ctx.errors.back().find("no active pick point"), std::string::npos);
}

}  // namespace
}  // namespace cradle::test
