// The level clock: display, count-down failure, count-up survival clock, and the level text
// panel holding it.

#include "game/runtime/ClockText.h"
#include "tests/game/runtime/LevelSceneFixture.h"

namespace cradle::test {
namespace {

struct ClockTextCase {
  int ticks;
  const char* shown;
};

class ClockDisplay : public ::testing::TestWithParam<ClockTextCase> {};

TEST_P(ClockDisplay, ShowsMinutesAndUnpaddedSeconds) {
  EXPECT_EQ(clockText(GetParam().ticks), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Ticks, ClockDisplay,
                         ::testing::Values(ClockTextCase{220, "3:40"}, ClockTextCase{185, "3:5"},
                                           ClockTextCase{60, "1:0"}, ClockTextCase{59, "0:59"},
                                           ClockTextCase{0, "0:0"}, ClockTextCase{3000, "50:0"}));

TEST_F(LevelScene, LevelZeroShowsItsTimeLimitAndFailsWhenTheClockRunsOut) {
  start(0);
  ctx.frames(1, kFrame);
  EXPECT_EQ(clock->text(), "3:40");
  play();
  // The 220th tick comes 1 s + 219 * 0.7 s after the start.
  runUntil(154.2);
  EXPECT_EQ(gm->timeCount, 1);
  EXPECT_FALSE(failedPanel->activeSelf());
  runUntil(154.4);
  EXPECT_EQ(gm->timeCount, 0);
  EXPECT_EQ(clock->text(), "0");
  EXPECT_TRUE(gm->failBool);
  EXPECT_TRUE(failedPanel->activeSelf());
  EXPECT_TRUE(reviveBtn->activeSelf());
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kLoseAdCount), 2);
  // The clock failure does not freeze the game, and is reported once.
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  runUntil(160);
  EXPECT_EQ(gm->timeCount, 0);
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kLoseAdCount), 2);
}

TEST_F(LevelScene, TheClockDoesNotTickWhileTheLevelTextShows) {
  start(1);
  ctx->clock().setTimeScale(1);  // even with game time running
  runUntil(10);
  EXPECT_EQ(gm->timeCount, 180);
  play();
  runUntil(10 + 1.5);
  EXPECT_LT(gm->timeCount, 180);
}

TEST_F(LevelScene, SurvivalClockCountsUpToTheDeadline) {
  start(kSurvivalLevel);
  play();
  runUntil(1 + 0.7 * 9 + 0.05);
  EXPECT_EQ(gm->timeCount, 10);
  EXPECT_EQ(clock->text(), "0:10");
  EXPECT_FALSE(failedPanel->activeSelf());
  gm->giventime = 12;
  runUntil(1 + 0.7 * 11 + 0.1);
  EXPECT_TRUE(gm->failBool);
  EXPECT_TRUE(failedPanel->activeSelf());
}

}  // namespace
}  // namespace cradle::test
