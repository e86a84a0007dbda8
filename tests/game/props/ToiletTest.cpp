// The toilet: on the toilet levels the mother walking in is held 2 s, her toilet meter is
// emptied and the toilet looks dirty for the next 10 s; elsewhere the entry only records her.

#include "engine/ui/Slider.h"
#include "game/props/toiletACtion.h"
#include "tests/game/props/StationFixture.h"

namespace cradle::test {
namespace {

// A toilet is built into a full level scene, the mother is placed on it, and the steps that follow
// show what is held, emptied and swapped at each moment. makeToilet() has to run first in a scene
// test, as it prepares the level, wires the fields and starts play. It then sets the meter, its
// visibility and the faint flag to values a visit must change, so an untouched value means no
// visit took place. Timings include the single step that walkTo() runs.
constexpr Vec3 kSeat{20, 0, 20};
constexpr AxisFlags kAll{true, true, true};
constexpr AxisFlags kNone{};

class Toilet : public StationScene {
 protected:
  void makeToilet(int level, const char* ownTag = "toilet") {
    prepare(level);
    equipMother();
    // The box is raised by 1 and is 2 high, so it stands on the floor, reaching 0.75 to each side
    // of the seat.
    GameObject* o = box("Toilet", kSeat + Vec3{0, 1, 0}, {1.5f, 2, 1.5f});
    o->setTag(ownTag);
    seat = o->addComponent<toiletACtion>();
    clean = world().createObject("Clean", o);
    dirty = world().createObject("Dirty", o, false);
    joystick = world().createObject("Joystick");
    setField(*seat, "cleanToilet", FieldValue{clean});
    setField(*seat, "dirtyToilet", FieldValue{dirty});
    setField(*seat, "joystick", FieldValue{joystick});
    begin();
    play();
    // These values are set after play() so that starting the level cannot overwrite them: half
    // full, hidden and with the faint flag raised.
    toilet->setValue(0.5f);
    toilet->object().setActive(false);
    gm->toiletfaint = true;
  }
  float meter() const { return toilet->value(); }
  bool meterShown() const { return toilet->object().activeSelf(); }

  toiletACtion* seat = nullptr;
  GameObject *clean = nullptr, *dirty = nullptr, *joystick = nullptr;
};

// The range goes past both ends of the expected list, so -1, 0 and 26 must also be refused.
TEST_F(Toilet, ToiletLevelsAreTheOnesWithAToiletMeterBesidesTheExceptions) {
  std::vector<int> visits;
  for (int level = -1; level <= 26; ++level)
    if (toiletACtion::isToiletLevel(level)) visits.push_back(level);
  EXPECT_EQ(visits, (std::vector<int>{5, 6, 7, 8, 11, 12, 14, 15, 16, 18, 19, 22, 23, 25}));
}

TEST_F(Toilet, AVisitHoldsTheMotherTwoSecondsAndEmptiesTheMeter) {
  makeToilet(6);
  walkTo(kSeat);
  EXPECT_EQ(seat->player(), mom);
  EXPECT_EQ(body->frozenPosition(), kAll);
  EXPECT_EQ(body->frozenRotation(), kAll);
  EXPECT_FALSE(joystick->activeSelf());
  EXPECT_TRUE(meterShown());

  // With the entry step this is 1.92 s into the visit, just short of the 2 s hold. The next 0.2 s
  // takes it to 2.12 s, just past it.
  seconds(1.9);
  EXPECT_EQ(body->frozenPosition(), kAll) << "still held";
  EXPECT_FLOAT_EQ(meter(), 0.5f);
  seconds(0.2);
  EXPECT_EQ(body->frozenPosition(), kNone);
  EXPECT_EQ(body->frozenRotation(), kAll) << "upright, free to walk";
  EXPECT_FLOAT_EQ(meter(), 0) << "-1, clamped by the meter";
  EXPECT_FALSE(gm->toiletfaint);
  EXPECT_TRUE(joystick->activeSelf());
  EXPECT_FALSE(clean->activeSelf());
  EXPECT_TRUE(dirty->activeSelf());

  // About 9.9 s after the release, so still dirty; the further 0.3 s crosses the 10 s mark.
  seconds(9.8);
  EXPECT_TRUE(dirty->activeSelf()) << "dirty for 10 s";
  seconds(0.3);
  EXPECT_TRUE(clean->activeSelf());
  EXPECT_FALSE(dirty->activeSelf());
}

// Four cases have the right tag on a level outside the toilet list, and the last has a toilet
// level but the wrong tag. Waiting 3 s in the test outlasts the 2 s hold, so a visit that started
// late would show up.
struct NoVisit {
  int level;
  const char* ownTag;
};

class ToiletWithoutVisit : public Toilet, public ::testing::WithParamInterface<NoVisit> {};

TEST_P(ToiletWithoutVisit, TheEntryOnlyRecordsTheMother) {
  makeToilet(GetParam().level, GetParam().ownTag);
  walkTo(kSeat);
  EXPECT_EQ(seat->player(), mom);
  EXPECT_EQ(body->frozenPosition(), kNone);
  EXPECT_TRUE(joystick->activeSelf());
  seconds(3);
  EXPECT_FLOAT_EQ(meter(), 0.5f);
  EXPECT_TRUE(gm->toiletfaint);
  EXPECT_TRUE(clean->activeSelf());
  EXPECT_FALSE(dirty->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(NotAToiletLevel, ToiletWithoutVisit,
                         ::testing::Values(NoVisit{9, "toilet"}, NoVisit{13, "toilet"},
                                           NoVisit{24, "toilet"}, NoVisit{4, "toilet"},
                                           NoVisit{6, "Untagged"}));

TEST_F(Toilet, AnItemSheCarriesDoesNotStartAVisit) {
  makeToilet(6);
  GameObject* item = world().createObject("Feeder", mom);
  item->setTag("Feeder");
  // The offset of 3 cancels the 3 she stands short of the seat, so the item lands in the middle of
  // the trigger. Only the item's own tag tells it apart from her, since it is her child.
  item->transform().setLocalPosition({0, 1, 3});
  item->addComponent<SphereCollider>()->setTrigger(true);
  walkTo(kSeat - Vec3{0, 0, 3});  // the item inside, the mother outside
  EXPECT_EQ(seat->player(), nullptr);
  EXPECT_EQ(body->frozenPosition(), kNone);
  seconds(2.5);
  EXPECT_FLOAT_EQ(meter(), 0.5f);
}

TEST_F(Toilet, EveryEntryStartsItsOwnVisit) {
  makeToilet(5);
  walkTo(kSeat);
  seconds(2.1);
  EXPECT_TRUE(dirty->activeSelf());
  // Refilled so that the second visit has something to empty.
  toilet->setValue(0.7f);
  walkTo(kSeat + Vec3{30, 0, 0});
  walkTo(kSeat);
  EXPECT_EQ(body->frozenPosition(), kAll);
  seconds(2.1);
  EXPECT_FLOAT_EQ(meter(), 0);
  seconds(8);  // 10 s after the first visit ended: its cleaning runs
  EXPECT_TRUE(clean->activeSelf());
}

}  // namespace
}  // namespace cradle::test
