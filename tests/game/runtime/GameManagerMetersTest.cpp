// The needs meters' schedules, their run-out failures and refills.

#include "engine/ui/Slider.h"
#include "tests/game/runtime/LevelSceneFixture.h"

namespace cradle::test {
namespace {

// These texts are compared character for character, so the spaces around each line break count
// too.
const char* const kHungerText =
    "好好照顾好自己，这样才能做到最好。 \n “一个不照顾自己的母亲是不能照顾她的孩子的”。 \n "
    "请按时吃饭！";
const char* const kToiletText =
    "'“如果人们继续忽视上厕所的冲动，他们会患上便秘”, \n “当你需要的时候一定要去厕所。”";
const char* const kCoffeeText = "医生说， \n “咖啡可以提高能量水平，让你更聪明” \n 请拿上杯子吧。";

// Each level runs just one meter, so no other meter can fail first. Their clocks start at 320
// ticks or more and need over 220 s to run out, well after the times used here.
struct RunOutCase {
  const char* name;
  int level;      // a level that runs this meter alone
  char meter;     // 'H', 'T', 'C'
  double runOut;  // game seconds after the scene start
  // Hunger and coffee fail when empty, at 0, and toilet fails when full, at 1.
  float limit;
  const char* text;
  int fillbar;
};

// The times fit first steps at 10, 12.5 and 11.6 s, as in the survival test below, with 14, 12 and
// 10 s between steps: 10 + 7 * 14 = 108.
const RunOutCase kRunOutCases[] = {
    {"HungerEmptiesOnItsEighthStep", 21, 'H', 108.0, 0, kHungerText, 1},
    {"ToiletFillsOnItsNinthStep", 5, 'T', 108.5, 1, kToiletText, 2},
    {"CoffeeEmptiesOnItsNinthStep", 9, 'C', 91.6, 0, kCoffeeText, 3},
};

// Both helpers turn the case's letter into a meter or its flag; a letter other than H or T means
// coffee.
class MeterRunOut : public LevelScene, public ::testing::WithParamInterface<RunOutCase> {
 protected:
  Slider* meter() const {
    const char m = GetParam().meter;
    return m == 'H' ? hunger : m == 'T' ? toilet : coffee;
  }
  bool faint() const {
    const char m = GetParam().meter;
    return m == 'H' ? gm->hungerfaint : m == 'T' ? gm->toiletfaint : gm->coffeefaint;
  }
};

TEST_P(MeterRunOut, FailsAndFreezesTheGameWithItsText) {
  const RunOutCase& c = GetParam();
  start(c.level);
  play();
  // The margins of 0.1 s are two frames, enough to absorb rounding in the summed frame times.
  runUntil(c.runOut - 0.1);
  EXPECT_NE(meter()->value(), c.limit);
  EXPECT_FALSE(failedPanel->activeSelf());
  EXPECT_EQ(ctx->clock().timeScale(), 1);

  // The failure sets the time scale to 0, which ends runUntil() on that frame.
  runUntil(c.runOut + 0.1);
  EXPECT_EQ(meter()->value(), c.limit);
  EXPECT_TRUE(failedPanel->activeSelf());
  EXPECT_EQ(fillbarText->text(), c.text);
  EXPECT_EQ(gm->fillbar, c.fillbar);
  EXPECT_TRUE(faint());
  EXPECT_EQ(ctx->clock().timeScale(), 0);
  // The first report steps a missing counter to 2; a second report would leave 1.
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kLoseAdCount), 2);

  // Frozen: nothing moves any more, and the failure is reported once.
  const int ticks = gm->timeCount;
  // The frames are run directly because runUntil() returns at once while the game is frozen.
  ctx.frames(100, kFrame);
  EXPECT_EQ(gm->timeCount, ticks);
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kLoseAdCount), 2);
}

INSTANTIATE_TEST_SUITE_P(Meters, MeterRunOut, ::testing::ValuesIn(kRunOutCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(LevelScene, SurvivalMetersStepByFrameTimePlusAFixedAmount) {
  start(kSurvivalLevel);
  play();
  runUntil(10.01);
  // One step at 10 s: frame time (0.05) + 0.08.
  EXPECT_NEAR(hunger->value(), 1 - 0.13, 1e-4);
  // The first toilet step comes at 12.5 s and raises the meter from 0 by the same 0.13.
  runUntil(12.51);
  EXPECT_NEAR(toilet->value(), 0.13, 1e-4);
  // Two coffee steps have come by now: 1 - 0.26 = 0.74.
  runUntil(11.61 + 100);
  EXPECT_NEAR(coffee->value(), 1 - 2 * 0.13, 1e-4);
}

struct RefillCase {
  const char* name;
  char meter;
  float before;
  float after;
};

// Hunger gains 0.8 and coffee 0.9, capped at 1: 0.5 + 0.8 = 1.3 and 0.3 + 0.9 = 1.2 both end at 1.
// Toilet drops straight to 0.
const RefillCase kRefillCases[] = {
    {"HungerAddsEight", 'H', 0.1f, 0.9f}, {"HungerStopsAtFull", 'H', 0.5f, 1},
    {"ToiletEmpties", 'T', 0.7f, 0},      {"CoffeeAddsNine", 'C', 0.05f, 0.95f},
    {"CoffeeStopsAtFull", 'C', 0.3f, 1},
};

class MeterRefill : public LevelScene, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(MeterRefill, ClampsToTheMeterRange) {
  const RefillCase& c = GetParam();
  // Level 14 starts all three meters. The level text is left up, so time stands still and no
  // scheduled step disturbs the value.
  start(14);
  Slider* s = c.meter == 'H' ? hunger : c.meter == 'T' ? toilet : coffee;
  s->setValue(c.before);
  if (c.meter == 'H') gm->IncreaseHungerSlider();
  if (c.meter == 'T') gm->LowToiletSlider();
  if (c.meter == 'C') gm->IncreasecoffeeSlider();
  EXPECT_FLOAT_EQ(s->value(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Meters, MeterRefill, ::testing::ValuesIn(kRefillCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// With no run-out recorded, ok() must not resume time, as the level text is still holding it at 0.
TEST_F(LevelScene, OkWithNoMeterRunOutChangesNothing) {
  start(6);
  gm->ok();
  EXPECT_EQ(ctx->clock().timeScale(), 0);
  EXPECT_TRUE(fillbarPopup->activeSelf());
  EXPECT_FALSE(gm->hungerfaint || gm->toiletfaint || gm->coffeefaint);
}

TEST_F(LevelScene, OkAfterARunOutClosesThePopupAndResumes) {
  start(21);
  play();
  runUntil(108.1);
  ASSERT_EQ(gm->fillbar, 1);
  // The run-out has already set this flag, so it is cleared by hand to show that ok() sets it
  // again.
  gm->hungerfaint = false;
  gm->ok();
  EXPECT_TRUE(gm->hungerfaint);
  EXPECT_FALSE(fillbarPopup->activeSelf());
  EXPECT_EQ(ctx->clock().timeScale(), 1);
}

TEST_F(LevelScene, EatingClearsTheFaintFlags) {
  start(14);
  gm->hungerfaint = gm->toiletfaint = gm->coffeefaint = true;
  gm->wheneat();
  gm->whentoilet();
  gm->whencoffee();
  EXPECT_FALSE(gm->hungerfaint || gm->toiletfaint || gm->coffeefaint);
}

// Coffee is handled after hunger, so its text and its code 3 overwrite hunger's, while both faint
// flags stay set.
TEST_F(LevelScene, TwoMetersAtTheirLimitInOneFrameKeepTheLaterText) {
  start(14);
  play();
  hunger->setValue(0);
  coffee->setValue(0);
  ctx.frames(1, kFrame);
  EXPECT_EQ(fillbarText->text(), kCoffeeText);
  EXPECT_EQ(gm->fillbar, 3);
  EXPECT_TRUE(gm->hungerfaint && gm->coffeefaint);
}

TEST_F(LevelScene, LightPanelRunsTwoInterleavedChains) {
  start(10);
  play();
  struct Probe {
    double at;
    bool shown;
  };
  // Times must rise, since runUntil() cannot go back. Most probes sit 0.1 s either side of a
  // change, as at 4, 10, 30 and 45 s. Level 10 has no meters and about 224 s on its clock, so
  // nothing freezes the game before 80 s.
  for (const Probe& p : std::vector<Probe>{{3.9, false},
                                           {4.1, true},
                                           {9.9, true},
                                           {10.1, false},
                                           {18.9, false},
                                           {29.9, false},
                                           {30.1, true},
                                           {38.9, true},
                                           {44.9, true},
                                           {45.1, false},
                                           {65.1, true},
                                           {80.1, false}}) {
    runUntil(p.at);
    EXPECT_EQ(lightPanel->activeSelf(), p.shown) << "at " << p.at << " s";
  }
}

// No field is pointed at this object, so it can only be reached by a search. It exists before the
// scene starts, and 3.1 s pass before the call.
TEST_F(LevelScene, HusbandActivateHidesTheHusbandFoundByTheInterface) {
  GameObject* husband = world().createObject("Husband");
  husband->setTag("Husband");
  start(1);
  play();
  runUntil(3.1);
  gm->HusbandActivate();
  EXPECT_FALSE(husband->activeSelf());
}

}  // namespace
}  // namespace cradle::test
