// Completion: stars by time left, the unlock, the finish trigger, scores.

#include "engine/physics/BoxCollider.h"
#include "game/runtime/FailedPanelGrades.h"
#include "game/runtime/GradePoints.h"
#include "game/runtime/Grading.h"
#include "game/runtime/SurvivalModeManagerScrit.h"
#include "tests/game/runtime/LevelSceneFixture.h"

namespace cradle::test {
namespace {

// Ticks left on the clock, the level's full limit, and the stars they should earn.
struct StarCase {
  int ticksLeft;
  int total;
  int stars;
};

class StarBands : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarBands, GradeByTicksLeft) {
  EXPECT_EQ(starsFor(GetParam().ticksLeft, GetParam().total), GetParam().stars);
}

// With a limit of 220, half is 110 and a third, in whole ticks, is 73. So 110 earns three stars,
// 109 and 73 earn two, and 72 or fewer earn one. A limit of 0 makes every threshold 0, so even 0
// ticks left earns three.
INSTANTIATE_TEST_SUITE_P(Bands, StarBands,
                         ::testing::Values(StarCase{220, 220, 3}, StarCase{110, 220, 3},
                                           StarCase{109, 220, 2}, StarCase{73, 220, 2},
                                           StarCase{72, 220, 1},  // T/3.5 <= t < T/3
                                           StarCase{63, 220, 1}, StarCase{62, 220, 1},
                                           StarCase{0, 220, 1}, StarCase{0, 0, 3},
                                           StarCase{500, 0, 3}));  // survival: T = 0

class Completion : public LevelScene, public ::testing::WithParamInterface<StarCase> {};

// The tick count is set by hand after play(), so the grade depends on the case and not on time
// played.
TEST_P(Completion, ShowsTheStarsOfTheTimeLeft) {
  start(0);
  play();
  gm->timeCount = GetParam().ticksLeft;
  ui->Complete();
  // Complete() only starts the completion; the panel appears on the next frame.
  EXPECT_FALSE(completePanel->activeSelf());
  ctx.frames(1, kFrame);
  EXPECT_TRUE(completePanel->activeSelf());
  // Stars fill from the left: two stars means indexes 0 and 1 shown and 2 hidden.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(stars[i]->activeSelf(), i < GetParam().stars) << "star " << i;
  // One step of the win counter from a missing key gives 2, so completion was counted once.
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kWinAdCount), 2);
}

INSTANTIATE_TEST_SUITE_P(LevelZero, Completion,
                         ::testing::Values(StarCase{110, 220, 3}, StarCase{73, 220, 2},
                                           StarCase{70, 220, 1}, StarCase{62, 220, 1}));

struct UnlockCase {
  int level;
  int unlockedBefore;
  int unlockedAfter;
};

class Unlock : public LevelScene, public ::testing::WithParamInterface<UnlockCase> {};

// Finishing a level raises the stored value by one only when that level is the highest open one.
// Replaying level 3 with 10 open changes nothing.
TEST_P(Unlock, RaisesTheHighestOpenLevelOnlyFromIt) {
  const UnlockCase& c = GetParam();
  ctx->prefs().setInt(prefkey::kUnlockLevel, c.unlockedBefore);
  start(c.level);
  play();
  ui->CompleteWait();
  ui->CompleteWait();  // a second completion in the same attempt unlocks nothing more
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kUnlockLevel), c.unlockedAfter);
}

// The last level still counts on, from 25 to 26, and a stored value beyond the range, such as 40,
// is left as it is.
INSTANTIATE_TEST_SUITE_P(Levels, Unlock,
                         ::testing::Values(UnlockCase{0, 0, 1}, UnlockCase{24, 24, 25},
                                           UnlockCase{3, 10, 10}, UnlockCase{25, 25, 26},
                                           UnlockCase{2, 40, 40}));

// An earlier failure does not block completion: the panel still opens and the unlock rises from
// nothing stored to 1.
TEST_F(LevelScene, CompletionAfterAFailureStillRuns) {
  start(0);
  play();
  ui->Failed();
  ui->Complete();
  ctx.frames(1, kFrame);
  EXPECT_TRUE(completePanel->activeSelf());
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kUnlockLevel), 1);
}

// Visitors are handed straight to onTriggerEnter(), so these tests need no movement or physics
// step. The tag is what tells the mother from anyone else.
class FinishTrigger : public LevelScene {
 protected:
  Collider& colliderTagged(const char* tag) {
    GameObject* o = world().createObject(std::string("Visitor-") + tag);
    o->setTag(tag);
    return *o->addComponent<BoxCollider>();
  }
};

// Level 0 starts armed. The untagged visitor goes first to show that it neither completes the
// level nor uses up the finish point.
TEST_F(FinishTrigger, ArmedCompletesForTheMotherAndHidesItself) {
  start(0);
  play();
  finish->onTriggerEnter(colliderTagged("Untagged"));
  EXPECT_TRUE(finish->object().activeSelf());
  finish->onTriggerEnter(colliderTagged("Player"));
  EXPECT_FALSE(finish->object().activeSelf());
  ctx.frames(1, kFrame);
  EXPECT_TRUE(completePanel->activeSelf());
}

// Level 1 starts unarmed, so the finish point ignores even the mother and stays in place for
// later.
TEST_F(FinishTrigger, UnarmedLetsTheMotherWalkThrough) {
  start(1);
  play();
  finish->onTriggerEnter(colliderTagged("Player"));
  ctx.frames(1, kFrame);
  EXPECT_TRUE(finish->object().activeSelf());
  EXPECT_FALSE(completePanel->activeSelf());
}

// A scoring object pays out when it is hidden, so the tests create it active and then switch it
// off.
class Scores : public LevelScene {
 protected:
  GameObject* scoring(const char* name) {
    GameObject* o = world().createObject(name);
    o->addComponent<GradePoints>();
    return o;
  }
};

TEST_F(Scores, EachHiddenScoringObjectAddsTwentyFive) {
  prepare(1);
  Text* grade = world().createObject("Grade")->addComponent<Text>();
  // The display must be connected before begin(), because the scene start writes the opening "0"
  // into it.
  ui->gradeText = grade;
  begin();
  EXPECT_EQ(grade->text(), "0");
  // Two objects at 25 points each give 50, which also becomes the best score because none was
  // stored.
  scoring("A")->setActive(false);
  scoring("B")->setActive(false);
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kYourScore), 50);
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kGrade), 50);
  EXPECT_EQ(grade->text(), "50");
}

// The new score of 25 is stored as the latest one, but the best stays at 80 because 25 is lower.
TEST_F(Scores, BestScoreOnlyGrows) {
  prepare(1);
  ui->gradeText = world().createObject("Grade")->addComponent<Text>();
  ctx->prefs().setInt(prefkey::kGrade, 80);
  begin();
  scoring("A")->setActive(false);
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kYourScore), 25);
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kGrade), 80);
}

// Without gradeText no points are added, and the score key is not even created.
TEST_F(Scores, NothingScoresWithoutAScoreDisplay) {
  start(1);
  scoring("A")->setActive(false);
  EXPECT_FALSE(ctx->prefs().hasKey(prefkey::kYourScore));
  EXPECT_EQ(ui->gradepoints, 0);
}

TEST_F(LevelScene, FailurePanelShowsScoresAndTheClock) {
  ctx->prefs().setInt(prefkey::kYourScore, 75);
  ctx->prefs().setInt(prefkey::kGrade, 100);
  start(0);
  GameObject* panel = hidden("ScorePanel");
  auto* grades = panel->addComponent<FailedPanelGrades>();
  grades->gradePoints = world().createObject("Score", panel)->addComponent<Text>();
  grades->highScore = world().createObject("Best", panel)->addComponent<Text>();
  grades->time = world().createObject("Time", panel)->addComponent<Text>();
  gm->timeCount = 185;
  // The panel fills its texts when it is shown, so the stored scores and the clock must be set
  // before this call. 185 ticks read as 3:5, since seconds are not padded.
  panel->setActive(true);
  EXPECT_EQ(grades->gradePoints->text(), "75");
  EXPECT_EQ(grades->highScore->text(), "100");
  EXPECT_EQ(grades->time->text(), "3:5");
}

struct SurvivalEntryCase {
  int unlocked;
  bool opens;
};

class SurvivalEntry : public ::testing::TestWithParam<SurvivalEntryCase> {};

// The case decides everything after Level(): from three unlocked levels up, the loading panel
// opens and the level is stored; below that, the popup appears and nothing is stored.
TEST_P(SurvivalEntry, OpensFromThreeUnlockedLevels) {
  TestContext ctx;
  ctx->prefs().setInt(prefkey::kUnlockLevel, GetParam().unlocked);
  World& w = ctx.world();
  auto* button = w.createObject("SurvivalMode")->addComponent<SurvivalModeManagerScrit>();
  GameObject* loading = w.createObject("Loading");
  GameObject* lock = w.createObject("Lock");
  GameObject* popup = w.createObject("Popup");
  // The lock image is left visible, so hiding it is the button's own work when the mode opens.
  loading->setActive(false);
  popup->setActive(false);
  button->loadingPanel = loading;
  button->survivalLockImg = lock;
  button->lockedPopup = popup;
  button->Level(kSurvivalLevel);
  const bool opens = GetParam().opens;
  EXPECT_EQ(loading->activeSelf(), opens);
  EXPECT_EQ(lock->activeSelf(), !opens);
  EXPECT_EQ(popup->activeSelf(), !opens);
  EXPECT_EQ(ctx->prefs().hasKey(prefkey::kLevel), opens);
  if (opens) {
    EXPECT_EQ(ctx->prefs().getInt(prefkey::kLevel), kSurvivalLevel);
  }
}

INSTANTIATE_TEST_SUITE_P(Unlocked, SurvivalEntry,
                         ::testing::Values(SurvivalEntryCase{0, false}, SurvivalEntryCase{2, false},
                                           SurvivalEntryCase{3, true},
                                           SurvivalEntryCase{30, true}));

// Five unlocked levels are enough to pass the lock, so the refusal and the logged error come from
// the level number alone: 26 is one past the last.
TEST(SurvivalEntryButton, RefusesToStoreALevelOutOfRange) {
  TestContext ctx;
  ctx->prefs().setInt(prefkey::kUnlockLevel, 5);
  auto* button = ctx.world().createObject("SurvivalMode")->addComponent<SurvivalModeManagerScrit>();
  button->Level(26);
  EXPECT_FALSE(ctx->prefs().hasKey(prefkey::kLevel));
  EXPECT_EQ(ctx.errors.size(), 1u);
}

}  // namespace
}  // namespace cradle::test
