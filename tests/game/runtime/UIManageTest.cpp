// The in-level interface: level text, pause, failure and revive, leaving the level.

#include "engine/core/ComponentType.h"
#include "engine/core/Describe.h"
#include "engine/core/Operations.h"
#include "tests/game/runtime/LevelSceneFixture.h"

namespace cradle::test {
namespace {

// Stands in for the scene's tap handler, which the interface reaches by its type name.
class TouchObject final : public Script<TouchObject> {
 public:
  // The description is built on the first call and shared afterwards. Its string is the name the
  // interface's lookup has to match, so renaming the class alone changes nothing there.
  static const ComponentType& staticType() {
    static const ComponentType type = describe<TouchObject>("TouchObject").build();
    return type;
  }
};

TEST_F(LevelScene, PanelsCoveringTheLevelSwitchTheTapHandlerOff) {
  prepare(1);
  GameObject* tapper = world().createObject("Tapper");
  auto* touch = tapper->addComponent<TouchObject>();
  // Set before begin(), because the level text shown there must already find the handler and
  // switch it off.
  ui->touchobj = tapper;
  begin();
  EXPECT_FALSE(touch->enabled());  // the level text covers it
  play();
  EXPECT_TRUE(touch->enabled());
  ui->Paused();
  EXPECT_FALSE(touch->enabled());
  ui->Resume();
  EXPECT_TRUE(touch->enabled());
  ui->Failed();
  EXPECT_FALSE(touch->enabled());
  ui->Revive();
  EXPECT_TRUE(touch->enabled());
}

TEST_F(LevelScene, LevelTextStopsGameTimeUntilOk) {
  start(2);
  EXPECT_TRUE(textPanel->activeSelf());
  EXPECT_TRUE(levelTexts[2]->activeSelf());
  // Frames keep running while the text shows, but with a time scale of 0 they add nothing to game
  // time, which must still equal startTime.
  ctx.frames(20, kFrame);
  EXPECT_EQ(ctx->clock().gameTime(), startTime);
  play();
  EXPECT_FALSE(textPanel->activeSelf());
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  ui->LevelTextPanel(26);  // out of range: nothing
  EXPECT_FALSE(textPanel->activeSelf());
  // Opening a text in the middle of play has to stop the clock again, just as the opening text
  // did.
  ui->LevelTextPanel(7);
  EXPECT_TRUE(textPanel->activeSelf());
  EXPECT_TRUE(levelTexts[7]->activeSelf());
  EXPECT_EQ(ctx->clock().timeScale(), 0);
}

TEST_F(LevelScene, PauseStopsTheClockHalfASecondLaterAndResumeRestartsIt) {
  start(1);
  play();
  runUntil(5);
  // The panel opens at once while the clock runs on for half a second. The pause falls at 5, so
  // the scale is still 1 right after the call and is 0 by 5.6.
  ui->Paused();
  EXPECT_TRUE(pausedPanel->activeSelf());
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  runUntil(5.6);
  EXPECT_EQ(ctx->clock().timeScale(), 0);
  // Read after the clock has stopped, since the countdown may still tick during the half second
  // that follows the pause.
  const int ticks = gm->timeCount;
  ctx.frames(200, kFrame);
  EXPECT_EQ(gm->timeCount, ticks);
  ui->Resume();
  EXPECT_FALSE(pausedPanel->activeSelf());
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  // Only a fall is checked, not an exact count, because the next tick depends on how far into its
  // period the pause came.
  ctx.frames(30, kFrame);
  EXPECT_LT(gm->timeCount, ticks);
}

TEST_F(LevelScene, AResumeWithinHalfASecondOfThePauseKeepsTheGameRunning) {
  start(1);
  play();
  runUntil(5);
  ui->Paused();
  // At 5.2 the stop is still pending. Running on to 6 passes 5.5, the moment when a stop that
  // Resume had not cancelled would freeze the game.
  runUntil(5.2);
  ui->Resume();
  runUntil(6);
  EXPECT_FALSE(pausedPanel->activeSelf());
  EXPECT_EQ(ctx->clock().timeScale(), 1);
}

TEST_F(LevelScene, FailureIsReportedOncePerAttempt) {
  start(1);
  play();
  // The first call reports the failure. The two after it, one of them through barfull, belong to
  // the same attempt and must leave the counter where the first put it.
  ui->Failed();
  ui->barfull();
  ui->Failed();
  EXPECT_TRUE(failedPanel->activeSelf());
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kLoseAdCount), 2);
}

TEST_F(LevelScene, FailureIsIgnoredWhileTheCompletionPanelShows) {
  start(1);
  play();
  completePanel->setActive(true);
  ui->Failed();
  EXPECT_FALSE(failedPanel->activeSelf());
  // The mark for a reported failure must stay clear, so that an ignored call does not use up the
  // attempt's one report.
  EXPECT_FALSE(ui->oneTime);
}

TEST_F(LevelScene, ReviveGivesThirtyTicksOncePerAttempt) {
  start(0);
  play();
  // One tick remains and ticks come 0.7 s apart, so the count reaches zero before 1.1. The extra
  // frame gives the interface time to open the panel.
  gm->timeCount = 1;
  runUntil(1.1);
  ctx.frames(1, kFrame);
  ASSERT_TRUE(failedPanel->activeSelf());
  ASSERT_TRUE(reviveBtn->activeSelf());

  ui->Revive();
  EXPECT_EQ(gm->timeCount, 30);
  EXPECT_FALSE(failedPanel->activeSelf());
  EXPECT_FALSE(gm->failBool);
  EXPECT_EQ(ctx->clock().timeScale(), 1);

  // Thirty ticks of 0.7 s take 21 s. Counted from 1.1, with 0.2 s to spare, the run ends at 22.3,
  // when the granted ticks are used up.
  runUntil(1.1 + 30 * 0.7 + 0.2);
  EXPECT_EQ(gm->timeCount, 0);
  EXPECT_TRUE(failedPanel->activeSelf());
  // The attempt's revive is spent, so the second failure shows the panel without the button.
  EXPECT_FALSE(reviveBtn->activeSelf());
  // The second failure is reported as well, so Revive must have cleared the once-per-attempt mark.
  // The counter reads 2 after one failure and 1 after two.
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kLoseAdCount), 1);
}

TEST_F(LevelScene, SurvivalReviveMovesTheDeadline) {
  start(kSurvivalLevel);
  play();
  // Kept for comparison: in the survival level the revive shows in giventime, and timeCount must
  // come through unchanged.
  const int ticks = gm->timeCount;
  ui->Revive();
  EXPECT_EQ(gm->giventime, 3030);
  EXPECT_EQ(gm->timeCount, ticks);
}

TEST_F(LevelScene, ReviveAfterAHungerFailureRefillsOnlyTheEmptyMeters) {
  start(14);
  play();
  // Three values tell the cases apart. Hunger at 0 is refilled to 1, toilet drops from 0.4 to 0,
  // and coffee, low but not empty, keeps its 0.3.
  hunger->setValue(0);
  toilet->setValue(0.4f);
  coffee->setValue(0.3f);
  // The meters are looked at during a frame, so one has to pass before the failure stops the clock
  // and there is something to revive from.
  ctx.frames(1, kFrame);
  ASSERT_EQ(ctx->clock().timeScale(), 0);
  ui->Revive();
  EXPECT_EQ(hunger->value(), 1);
  EXPECT_EQ(toilet->value(), 0);
  EXPECT_FLOAT_EQ(coffee->value(), 0.3f);
  EXPECT_EQ(ctx->clock().timeScale(), 1);
}

TEST_F(LevelScene, ReviveButtonWithoutThePublisherLayerDoesNothing) {
  start(1);
  play();
  ui->Failed();
  // With no ads manager to ask, the press must neither revive nor mark the revive as used. The
  // free speed boost below goes through the same layer and must be just as harmless.
  ui->ReviveClick();
  ui->videoSpeed(1);
  EXPECT_TRUE(failedPanel->activeSelf());
  EXPECT_FALSE(ui->reviveOneTime);
}

TEST_F(LevelScene, ReviveCountHidesTheReviveButtonEveryFrame) {
  start(1);
  play();
  ui->revive_count = 1;
  ui->Failed();
  // The button is hidden by the per-frame update that looks at revive_count, so a frame has to
  // pass before the check.
  ctx.frames(1, kFrame);
  EXPECT_FALSE(reviveBtn->activeSelf());
}

struct LeaveCase {
  const char* name;
  int level;
  const char* button;  // the operation a button binds
  // The scene expected to load once the frame is over.
  const char* scene;
  // The preference that counts presses of this kind. It must read 2 after a single press.
  const char* counter;
};

// The restart buttons appear twice because their scene depends on the level: 3 loads the story
// scene again, while 25 loads the survival scene.
const LeaveCase kLeaveCases[] = {
    {"RestartStoryLevel", 3, "Restart", "GamePlay 3", "Restart_Ad_Count"},
    {"RestartSurvival", 25, "Restart", "SurvivalMode", "Restart_Ad_Count"},
    {"FailedRestartStoryLevel", 3, "FailedRestart", "GamePlay 3", "Restart_Ad_Count"},
    {"FailedRestartSurvival", 25, "FailedRestart", "SurvivalMode", "Restart_Ad_Count"},
    {"Home", 3, "Home", "Menu", "Home_Ad_Count"},
};

class LeaveLevel : public LevelScene, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveLevel, LoadsItsSceneAfterTheFrameAndStepsItsCounter) {
  const LeaveCase& c = GetParam();
  start(c.level);
  play();
  // Found and called by name, the way a button's binding reaches it, so an operation missing from
  // the type's description fails here.
  const OpInfo* op = findOperation(*ui, c.button);
  ASSERT_NE(op, nullptr);
  ASSERT_TRUE(callOperation(*ui, *op, "", "button"));
  // The press only asks for the scene. The load waits for the end of the frame, so the interface
  // is not torn down while its own operation is still running.
  EXPECT_TRUE(scenesLoaded().empty());
  EXPECT_EQ(ctx->prefs().getInt(c.counter), 2);
  ctx.frames(1, kFrame);
  EXPECT_EQ(scenesLoaded(), std::vector<std::string>{c.scene});
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kLevel), c.level);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeaveLevel, ::testing::ValuesIn(kLeaveCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A level to start from, the level number expected in the preferences after Next, and the scene
// expected to load.
struct NextCase {
  int level;
  int storedAfter;
  const char* scene;
};

class NextButton : public LevelScene, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextButton, NeverStoresALevelAboveTheSurvivalLevel) {
  const NextCase& c = GetParam();
  // Announced before start(), which brings the bad number into play. Of the rows below only 26
  // lies outside the range, so the others must run without this error.
  if (!isValidLevel(c.level)) ctx.expectError("stored \"Level\" 26 is outside 0\\.\\.25");
  start(c.level);
  play();
  ui->Next();
  ctx.frames(1, kFrame);
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kLevel), c.storedAfter);
  EXPECT_EQ(scenesLoaded(), std::vector<std::string>{c.scene});
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kNextAdCount), 2);
  EXPECT_EQ(ui->num, 1);
}

// The rows sit at the edges. 23 goes to 24 and stays in the story scene, 24 goes to 25 and changes
// to survival, and 25 has no successor, so it is kept and level selection opens. 26 is neither
// raised nor pulled back into range.
INSTANTIATE_TEST_SUITE_P(Levels, NextButton,
                         ::testing::Values(NextCase{0, 1, "GamePlay 3"},
                                           NextCase{23, 24, "GamePlay 3"},
                                           NextCase{24, 25, "SurvivalMode"},
                                           NextCase{25, 25, "LevelSelection"},
                                           NextCase{26, 26, "LevelSelection"}),
                         [](const auto& tp) { return "From" + std::to_string(tp.param.level); });

TEST_F(LevelScene, HintPanelCloseHidesTheStoredHint) {
  start(1);
  GameObject* panel = world().createObject("InterPanel");
  GameObject* talk = world().createObject("Conversation");
  GameObject* hint0 = world().createObject("Hint0");
  GameObject* hint1 = world().createObject("Hint1");
  ui->InterPanel = panel;
  ui->Conversation = talk;
  // The test stores no hint number, so index 0 is the one in use: Hint0 must be hidden and Hint1
  // left showing.
  ui->InterText = {hint0, hint1};
  ui->Panelhide();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(talk->activeSelf());
  EXPECT_FALSE(hint0->activeSelf());
  EXPECT_TRUE(hint1->activeSelf());
  EXPECT_EQ(ctx->clock().timeScale(), 1);
}

TEST_F(LevelScene, RateNowRemembersTheAnswer) {
  start(1);
  GameObject* rate = world().createObject("RateUs");
  ui->rateUsPanel = rate;
  ui->RateLater();
  // Asks whether the key exists instead of reading its value, so that putting the answer off must
  // leave nothing stored, not even a zero.
  EXPECT_FALSE(ctx->prefs().hasKey(prefkey::kRate));
  // Shown again so that the check below proves RateNow hides the panel by itself.
  rate->setActive(true);
  ui->RateNow();
  EXPECT_FALSE(rate->activeSelf());
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kRate), 1);
}

}  // namespace
}  // namespace cradle::test
