// The water tap: washing a carried feeder or pacifier (effects, panels, the held mother,
// the item swap) and the one advance of the task chain per 4-s window, which re-shows the
// point at the current counter instead of counting on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/props/WaterTap.h"
#include "tests/game/props/MotherFixture.h"

namespace cradle::test {
namespace {

// Each test starts from the same state: the mother stands in for both body and player, the three
// effect objects have just been created, and the chain is at point 1.
class Tap : public MotherFixture {
 protected:
  Tap() {
    // The tap sits at the washing spot plus the hand offset, so a mother standing on kWashingSpot
    // has her hand at the tap.
    GameObject* o = station("Tap", WaterTap::kWashingSpot + kHand, {4, 4, 4});
    tap = o->addComponent<WaterTap>();
    for (GameObject** shown : {&panel, &bar, &splash})
      *shown = world().createObject("Shown", nullptr, false);
    setField(*tap, "body", FieldValue{mother});
    setField(*tap, "player", FieldValue{mother});
    setField(*tap, "cookingWaitPanel", FieldValue{panel});
    setField(*tap, "foodMakeBar", FieldValue{bar});
    setField(*tap, "WaterSplash", FieldValue{splash});
    // Both used-item slots start shown, so the swap can be seen as one slot going off and its
    // washed partner coming on.
    for (int held : {slot::kEmptyFeeder, slot::kDirtyPacifier})
      slot(held)->setActive(true);
    // The mother is heading for point 1.
    setField(*counter, "counter", FieldValue{1LL});
    // The active point has to agree with the counter set above: point 1 on, point 0 off.
    points[0]->setActive(false);
    points[1]->setActive(true);
  }
  void washAt(Vec3 hand) { reachInto(hand); }
  Vec3 motherAt() const { return mother->transform().position(); }

  // One unit off along x. Reaching from here puts the mother at kWashingSpot + (1, 0, 0), so a
  // distance of 0 from the spot later proves that she was moved there.
  static constexpr Vec3 kBesideSpot = WaterTap::kWashingSpot + kHand + Vec3{1, 0, 0};
  WaterTap* tap = nullptr;
  GameObject *panel = nullptr, *bar = nullptr, *splash = nullptr;
};

// Traces one feeder wash: she is held until about 3 s, when the item is swapped and movement
// returns, while splash and panels last until about 4 s.
TEST_F(Tap, WashesTheFeederWithTheMotherHeldAtTheSpot) {
  GameObject* feeder = carried(tag::kFeeder);
  (void)feeder;
  washAt(kBesideSpot);
  EXPECT_TRUE(tap->washing());
  EXPECT_EQ(animator->stateName(), "Wash");
  EXPECT_TRUE(splash->activeSelf() && panel->activeSelf() && bar->activeSelf());
  EXPECT_TRUE(water->activeSelf());
  EXPECT_FALSE(movement->enabled());

  seconds(1);
  EXPECT_NEAR(distance(motherAt(), WaterTap::kWashingSpot), 0, 1e-3) << "pinned at the spot";
  // Angles read back in the range 0 to 360, so a turn of -114.72 degrees appears as 245.28.
  EXPECT_NEAR(mother->transform().eulerAngles().y, 360 - 114.72f, 1e-2);
  seconds(2.1);  // 3.1 s
  EXPECT_FALSE(tap->washing());
  EXPECT_TRUE(movement->enabled());
  EXPECT_FALSE(slot(slot::kEmptyFeeder)->activeSelf());
  EXPECT_TRUE(slot(slot::kReadyFeeder)->activeSelf()) << "the washed feeder is in her hand";
  EXPECT_FALSE(water->activeSelf());
  // Moving her away and running one step shows that the pin has ended; a tap still holding her
  // would pull her back.
  mother->transform().setPosition({0, 0, 0});
  seconds(kStep);
  EXPECT_EQ(motherAt(), (Vec3{0, 0, 0})) << "free to go";
  EXPECT_TRUE(splash->activeSelf());
  seconds(1);  // 4.1 s
  EXPECT_FALSE(splash->activeSelf() || panel->activeSelf() || bar->activeSelf());
  EXPECT_FALSE(tap->advancing());
}

// The name becomes the test's suffix, and the tag decides which item she carries and which marker
// is expected.
struct AdvanceCase {
  const char* name;
  std::string_view itemTag;
};

class TapAdvance : public Tap, public ::testing::WithParamInterface<AdvanceCase> {};

// With the flag set, the advance shows point 1 again and clears the flag, so only a later advance
// can count on to point 2.
TEST_P(TapAdvance, ReShowsTheCurrentPointWithoutCountingOn) {
  carried(GetParam().itemTag);
  washAt(kBesideSpot);
  EXPECT_EQ(counter->counter(), 1) << "isxidxi keeps the counter";
  EXPECT_FALSE(counter->isxidxi()) << "and is used up by this advance";
  EXPECT_TRUE(points[1]->activeSelf());
  EXPECT_FALSE(points[2]->activeSelf());
  EXPECT_EQ(videoLevel(), 1);
  EXPECT_TRUE(tap->advancing());
  // Each item has its own log line, and the search needs the whole line to match, not a part of
  // it.
  const std::string marker = GetParam().itemTag == tag::kFeeder ? "call2" : "call3";
  EXPECT_NE(std::find(ctx.logLines.begin(), ctx.logLines.end(), marker), ctx.logLines.end());
  EXPECT_TRUE(ctx.errors.empty()) << "a marker line, not an error";
}

INSTANTIATE_TEST_SUITE_P(Cases, TapAdvance,
                         ::testing::Values(AdvanceCase{"Feeder", tag::kFeeder},
                                           AdvanceCase{"Pacifier", tag::kPacifier}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Unlike the feeder, the pacifier leaves washing() false and does not pull her to the spot: after
// 1 s she is still one unit beside it. Movement is locked and the item swapped on the same timing.
TEST_F(Tap, WashesThePacifierWhereTheMotherStands) {
  carried(tag::kPacifier);
  washAt(kBesideSpot);
  EXPECT_FALSE(tap->washing());
  EXPECT_EQ(animator->stateName(), "Wash");
  EXPECT_FALSE(movement->enabled());
  seconds(1);
  EXPECT_NEAR(distance(motherAt(), kBesideSpot - kHand), 0, 1e-3);
  seconds(2.1);
  EXPECT_FALSE(slot(slot::kDirtyPacifier)->activeSelf());
  EXPECT_TRUE(slot(slot::kCleanPacifier)->activeSelf());
  EXPECT_TRUE(movement->enabled());
}

// Overlaps two washes, entered at 0 s and 1 s. Each keeps its own timers, so the release at 3 s
// belongs to the first and the item step at 4 s to the second.
TEST_F(Tap, AdvancesOncePerWindowAndTheFirstEntryFreesTheMother) {
  GameObject* feeder = carried(tag::kFeeder);
  washAt(kBesideSpot);
  // Stops two steps short so that the re-entry lands 1 s after the first entry.
  seconds(1 - 2 * kStep);
  reenter(feeder);  // 1 s after the first
  EXPECT_TRUE(tap->washing());
  EXPECT_EQ(videoLevel(), 1) << "the second entry washes but does not advance";
  seconds(2.1);  // 3.1 s after the first
  EXPECT_FALSE(tap->washing()) << "the first entry's release comes first";
  EXPECT_TRUE(movement->enabled());
  // The first wash has already hidden this slot, so it is shown again to make the second wash's
  // swap visible.
  slot(slot::kEmptyFeeder)->setActive(true);
  seconds(1);  // 4.1 s: the second entry's item step
  EXPECT_FALSE(slot(slot::kEmptyFeeder)->activeSelf());
  EXPECT_FALSE(tap->advancing());
  // The first advance used up the flag, so this one counts on from 1 to 2.
  reenter(feeder);
  EXPECT_EQ(videoLevel(), 2) << "a new window advances again";
}

// The point is looked for at the moment of entry. Showing it again inside the open window does not
// help, because the second entry may not advance, yet the feeder is still swapped.
TEST_F(Tap, WithoutAnActivePickPointWashesButNeverAdvancesInTheWindow) {
  GameObject* feeder = carried(tag::kFeeder);
  points[1]->setActive(false);
  washAt(kBesideSpot);
  EXPECT_TRUE(tap->advancing()) << "the window opens all the same";
  points[1]->setActive(true);
  seconds(1);
  reenter(feeder);
  seconds(2.1);
  EXPECT_EQ(videoLevel(), 0);
  EXPECT_TRUE(slot(slot::kReadyFeeder)->activeSelf());
}

TEST_F(Tap, IgnoresOtherItems) {
  carried(tag::kCleanFeeder);
  washAt(kBesideSpot);
  EXPECT_FALSE(splash->activeSelf());
  EXPECT_TRUE(movement->enabled());
  EXPECT_EQ(videoLevel(), 0);
}

}  // namespace
}  // namespace cradle::test
