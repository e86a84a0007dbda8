// Scene-start set-up of every level: what is shown, which meters run, the time limit and
// whether the finish point starts armed.

#include <set>

#include "engine/audio/AudioSystem.h"

#include "tests/game/runtime/LevelSceneFixture.h"

namespace cradle::test {
namespace {

// One expected row per level. The cue names in shown are GameManager field names, and text is the
// index of the level text the row turns on.
struct SetupCase {
  int level;
  std::set<std::string> shown;
  int text;
  std::string meters;  // "H", "T", "C" for the meters started
  int timeLimit;       // -1: the scene's value stays
  bool armed;
};

// Text and level mostly agree. Level 25 differs: its row shows text 23, so texts 23 and 25 are
// both on. It also sets no time limit, hence -1.
const std::vector<SetupCase> kSetupCases = {
    {0, {"babycry", "feedercloud"}, 0, "", 220, true},
    {1, {"diapercloud"}, 1, "", 180, false},
    {2, {"babycry", "pacifiercloud"}, 2, "", 200, false},
    {3, {"babycry", "pacifiercloud"}, 3, "H", 280, false},
    {4, {"throwbutton", "basket"}, 4, "", 220, true},
    {5, {"diapercloud"}, 5, "T", 320, true},
    {6, {"babycry", "pacifiercloud"}, 6, "HT", 320, true},
    {7, {"purpleDuckToy"}, 7, "HT", 320, false},
    {8, {"purpleBallCloud"}, 8, "HT", 340, false},
    {9, {"babycry", "pacifiercloud"}, 9, "C", 360, true},
    {10, {"diapercloud"}, 10, "", 320, false},
    {11, {"diapercloud"}, 11, "HT", 450, false},
    {12, {"swing"}, 12, "HT", 420, true},
    {13, {"purpleBallCloud"}, 13, "C", 320, false},
    {14, {"babycry", "pacifiercloud"}, 14, "HTC", 360, true},
    {15, {}, 15, "HTC", 360, true},
    {16, {"pacifiercloud"}, 16, "HTC", 320, true},
    {17, {}, 17, "C", 220, true},
    {18, {"purpleBallCloud"}, 18, "HTC", 440, true},
    {19, {"YellowDuckToycloud"}, 19, "HT", 440, true},
    {20, {"diapercloud"}, 20, "C", 440, true},
    {21, {"diapercloud"}, 21, "H", 440, true},
    {22, {"pacifiercloud"}, 22, "HT", 440, true},
    {23, {"swing"}, 23, "HTC", 420, true},
    {24, {"throwbutton", "basket"}, 24, "", 280, true},
    {25, {"feedercloud"}, 23, "HTC", -1, true},
};

class LevelSetup : public LevelScene, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(LevelSetup, AppliesTheLevelsRow) {
  const SetupCase& c = GetParam();
  prepare(c.level);
  // No row uses 7 as its limit, so finding 7 afterwards proves that the row left the value alone.
  // It must be set before begin(), which applies the row.
  gm->timeCount = 7;  // the scene's value
  begin();

  std::set<std::string> shown;
  // The cloud panel is left out because a timer of its own shows it, not the level's row.
  for (const auto& [name, object] : cues)
    if (object->activeSelf() && name != "cloudPanel") shown.insert(name);
  EXPECT_EQ(shown, c.shown);

  for (int i = 0; i < kLevelCount; ++i) {
    EXPECT_EQ(levelRoots[i]->activeSelf(), i == c.level) << "level root " << i;
    EXPECT_EQ(levelTexts[i]->activeSelf(), i == c.text || i == c.level) << "level text " << i;
  }
  EXPECT_TRUE(textPanel->activeSelf());
  // Time stands still until the player dismisses the level text.
  EXPECT_EQ(ctx->clock().timeScale(), 0);

  const bool h = c.meters.find('H') != std::string::npos;
  const bool t = c.meters.find('T') != std::string::npos;
  const bool co = c.meters.find('C') != std::string::npos;
  EXPECT_EQ(hunger->object().activeSelf(), h);
  EXPECT_EQ(toilet->object().activeSelf(), t);
  EXPECT_EQ(coffee->object().activeSelf(), co);
  // Scheduled methods are looked up by these exact strings, capitals included, so a renamed method
  // needs its string changed here too.
  EXPECT_EQ(gm->isInvoking("hungerSLider"), h);
  EXPECT_EQ(gm->isInvoking("toiletSlider"), t);
  EXPECT_EQ(gm->isInvoking("coffeeSlider"), co);
  // The start values hold for hidden meters as well: hunger and coffee full, toilet empty.
  EXPECT_EQ(hunger->value(), 1);
  EXPECT_EQ(toilet->value(), 0);
  EXPECT_EQ(coffee->value(), 1);

  const int limit = c.timeLimit < 0 ? 7 : c.timeLimit;
  EXPECT_EQ(gm->timeCount, limit);
  EXPECT_EQ(gm->totaltime, limit);
  EXPECT_EQ(finish->canFinish, c.armed);
  // Exactly one clock is scheduled: Timer counts up on the survival level, TimeCounter counts down
  // on the others.
  EXPECT_EQ(gm->isInvoking("Timer"), c.level == kSurvivalLevel);
  EXPECT_EQ(gm->isInvoking("TimeCounter"), c.level != kSurvivalLevel);
  EXPECT_EQ(gm->giventime, c.level == kSurvivalLevel ? 3000 : 0);

  // The fixture puts spawn number i at x = i, so the x position tells which spawn was used.
  EXPECT_FLOAT_EQ(mom->transform().position().x, static_cast<float>(c.level));
  EXPECT_FLOAT_EQ(finish->object().transform().position().x, static_cast<float>(c.level));
  EXPECT_TRUE(ctx.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelSetup, ::testing::ValuesIn(kSetupCases),
                         [](const auto& tp) { return "Level" + std::to_string(tp.param.level); });

class LevelSetupOutOfRange : public LevelScene, public ::testing::WithParamInterface<int> {};

// A stored level without a row gives one logged error and leaves roots, cues, finish point and
// clocks untouched.
TEST_P(LevelSetupOutOfRange, LogsAndAppliesNoRow) {
  start(GetParam());
  EXPECT_EQ(ctx.errors.size(), 1u);
  for (GameObject* root : levelRoots)
    EXPECT_FALSE(root->activeSelf());
  for (const auto& [name, object] : cues)
    EXPECT_FALSE(object->activeSelf()) << name;
  EXPECT_FALSE(finish->canFinish);
  EXPECT_FALSE(gm->isInvoking("TimeCounter"));
  EXPECT_FALSE(gm->isInvoking("Timer"));
  // With no clock scheduled, further frames must not be taken for a run-out.
  ctx.frames(3, kFrame);
  EXPECT_FALSE(failedPanel->activeSelf());
}

// -1 and 26 lie just outside the valid range 0 to 25, and 1000 lies far beyond it.
INSTANTIATE_TEST_SUITE_P(StoredLevels, LevelSetupOutOfRange, ::testing::Values(-1, 26, 1000));

TEST_F(LevelScene, CloudPanelShowsOneSecondAfterCreation) {
  start(1);
  // Needed before runUntil(), which would return at once while the level text keeps the time scale
  // at 0.
  play();
  runUntil(0.9);
  EXPECT_FALSE(cues["cloudPanel"]->activeSelf());
  runUntil(1.1);
  EXPECT_TRUE(cues["cloudPanel"]->activeSelf());
}

// The flags are set between prepare() and begin() because the scene start reads them. Level 6
// would otherwise start both meters.
TEST_F(LevelScene, ExhaustedMeterStaysHiddenExceptWhereTheRowIgnoresIt) {
  prepare(6);
  gm->hungerfaint = true;
  gm->toiletfaint = true;
  begin();
  EXPECT_FALSE(hunger->object().activeSelf());
  EXPECT_FALSE(toilet->object().activeSelf());
  EXPECT_FALSE(gm->isInvoking("hungerSLider"));
  EXPECT_FALSE(gm->isInvoking("toiletSlider"));
}

// Level 5 is the exception to the test above: its row starts the toilet meter whatever the flag
// says.
TEST_F(LevelScene, LevelFiveStartsTheToiletMeterEvenWhenExhausted) {
  prepare(5);
  gm->toiletfaint = true;
  begin();
  EXPECT_TRUE(toilet->object().activeSelf());
  EXPECT_TRUE(gm->isInvoking("toiletSlider"));
}

// Level 3 normally starts the hunger meter; with the flag already set, the meter stays hidden and
// no step is scheduled.
TEST_F(LevelScene, LevelThreeRefillsAnExhaustedHungerMeterInstead) {
  prepare(3);
  gm->hungerfaint = true;
  begin();
  EXPECT_FALSE(hunger->object().activeSelf());
  EXPECT_FALSE(gm->isInvoking("hungerSLider"));
}

struct AudioSettingsCase {
  bool musicOn;
  bool soundOn;
};

class AudioSettings : public LevelScene, public ::testing::WithParamInterface<AudioSettingsCase> {};

// Music and sound are separate switches: music mutes only the manager's own source, while sound
// pauses the whole audio system. An "off" case leaves the key unset, so it also covers a first run
// with no stored settings.
TEST_P(AudioSettings, MuteTheManagerAndPauseGameAudioUnlessSwitchedOn) {
  if (GetParam().musicOn) ctx->prefs().setInt(prefkey::kMusic, 1);
  if (GetParam().soundOn) ctx->prefs().setInt(prefkey::kSound, 1);
  start(1);
  ASSERT_NE(gm->audioSource.get(), nullptr);
  EXPECT_EQ(gm->audioSource->mute(), !GetParam().musicOn);
  EXPECT_EQ(ctx->audio().paused(), !GetParam().soundOn);
}

INSTANTIATE_TEST_SUITE_P(Prefs, AudioSettings,
                         ::testing::Values(AudioSettingsCase{false, false},
                                           AudioSettingsCase{true, false},
                                           AudioSettingsCase{false, true},
                                           AudioSettingsCase{true, true}));

// Walks the full range 0 to 25 so that a level added without a row fails here, then checks that
// both neighbours give null.
TEST(LevelSetupTable, CoversExactlyTheLevelRange) {
  for (int level = kFirstLevel; level <= kSurvivalLevel; ++level)
    EXPECT_NE(levelRow(level), nullptr) << level;
  EXPECT_EQ(levelRow(-1), nullptr);
  EXPECT_EQ(levelRow(26), nullptr);
}

}  // namespace
}  // namespace cradle::test
