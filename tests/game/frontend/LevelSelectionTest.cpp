// The level selection: the lock of each level button, choosing a level, the typed mission
// sentence and the play button.

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LevelNumber.h"
#include "game/core/PrefKeys.h"
#include "game/frontend/LevelManager.h"
#include "game/frontend/Levelscript.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace cradle::test {
namespace {

constexpr int kMissing = -1;
// A delay per step in seconds, so a larger number types more slowly. It equals two frames of the
// fixture's kFrame.
constexpr float kTypingSpeed = 0.1f;

struct LockCase {
  const char* name;
  int unlocked;  // kMissing = fresh installation
  int openUpTo;
};

// Builds one button with its script and lock for each level. Preferences that a test wants the
// scripts to find must be stored before open() is called.
class LevelButtonRow : public FrontEnd {
 protected:
  std::vector<Button*> buttons;
  std::vector<GameObject*> locks;

  // Every button starts locked, as the scene gives it.
  void open() {
    for (int i = 0; i < kLevelCount; ++i) {
      // Stays inactive until the script has its level number and lock, so the script never starts
      // with half of its fields.
      GameObject* object = make("Level" + std::to_string(i), nullptr, false);
      auto* button = object->addComponent<Button>();
      // Starting from the locked state means that an open button in a test was opened by the
      // script.
      button->setInteractable(false);
      auto* script = object->addComponent<Levelscript>();
      script->levelNo = i;
      script->lockimage = make("Lock", object);
      buttons.push_back(button);
      locks.push_back(script->lockimage.get());
      object->setActive(true);
    }
    ctx.frames(1, kFrame);
  }
};

class LevelButtons : public LevelButtonRow, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LevelButtons, OpenExactlyTheUnlockedLevels) {
  const LockCase& c = GetParam();
  // Without this call the key is absent, as on a fresh installation, and the check at the end
  // shows that opening the row creates it.
  if (c.unlocked != kMissing) prefs().setInt(prefkey::kUnlockLevel, c.unlocked);
  open();
  for (int i = 0; i < kLevelCount; ++i) {
    SCOPED_TRACE("level " + std::to_string(i));
    EXPECT_EQ(buttons[i]->interactable(), i <= c.openUpTo);
    EXPECT_EQ(locks[i]->activeSelf(), i > c.openUpTo);
  }
  EXPECT_TRUE(prefs().hasKey(prefkey::kUnlockLevel));
}

// The stored value is the highest open level and not a count: 3 opens levels 0, 1, 2 and 3. A
// value of 26 lies past the last level and simply leaves all of them open.
INSTANTIATE_TEST_SUITE_P(Unlocked, LevelButtons,
                         ::testing::Values(LockCase{"FreshInstallation", kMissing, 0},
                                           LockCase{"AfterLevelsZeroToTwo", 3, 3},
                                           LockCase{"LastStoryLevel", 24, 24},
                                           LockCase{"BeyondTheSurvivalLevel", 26, 25}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LevelButtonRow, FreshInstallationSavesTheUnlockAtOnce) {
  open();
  prefs().flush();  // the save went to the writer thread at once; wait for the disk
  ASSERT_TRUE(std::filesystem::exists(prefs().file()));
  EXPECT_FALSE(prefs().dirty());
  EXPECT_EQ(prefs().getInt(prefkey::kUnlockLevel), 0);
}

struct AddrunCase {
  int level;
  bool written;
};

class Addrun : public LevelButtonRow, public ::testing::WithParamInterface<AddrunCase> {};

// The whole row of buttons starts in each case, yet the value must be 1: it is a mark and not a
// count of buttons.
TEST_P(Addrun, MarksARunPastTheFirstTwoLevels) {
  prefs().setInt(prefkey::kLevel, GetParam().level);
  open();
  EXPECT_EQ(prefs().hasKey(prefkey::kAddRun), GetParam().written);
  if (GetParam().written) {
    EXPECT_EQ(prefs().getInt(prefkey::kAddRun), 1);
  }
}

// The limit lies between levels 1 and 2, so both sides of it are tested.
INSTANTIATE_TEST_SUITE_P(Level, Addrun,
                         ::testing::Values(AddrunCase{0, false}, AddrunCase{1, false},
                                           AddrunCase{2, true}, AddrunCase{25, true}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

// A sentence per level, each with its own first character.
std::vector<std::string> missionSentences() {
  std::vector<std::string> out;
  // The remainder keeps the number to one character, so levels ten apart, such as 5 and 15, get
  // equal sentences. Each sentence has 9 characters but 25 bytes, because the Chinese ones take
  // three bytes each.
  for (int i = 0; i < kLevelCount; ++i)
    out.push_back(std::to_string(i % 10) + "号任务：照顾宝宝");
  return out;
}

// Wires a LevelManager by hand to texts, panels and pictures. The start of the manager types the
// preselected level's sentence, and a choice made during typing only stops it, so tests that want
// a choice to type call typeOut() first.
class Selection : public FrontEnd {
 protected:
  LevelManager* manager = nullptr;
  AudioSource* music = nullptr;
  Text* mission = nullptr;
  Text* popUp = nullptr;
  GameObject* levelPanel = nullptr;
  GameObject* loadingPanel = nullptr;
  GameObject* playButton = nullptr;
  std::vector<GameObject*> images;

  Text* text(const std::string& name) { return make(name)->addComponent<Text>(); }

  void open() {
    // Inactive until every field below is set, and switched on as the last step of open(). No
    // frame runs in open(), so a test can still act before the first one.
    GameObject* root = make("LevelManager", nullptr, false);
    music = root->addComponent<AudioSource>();
    manager = root->addComponent<LevelManager>();
    mission = text("MissionTxt");
    popUp = text("PopUpMissionTxt");
    levelPanel = make("LevelPanel");
    loadingPanel = make("LoadingPanel", nullptr, false);
    playButton = make("PlayButton", nullptr, false);
    manager->MissionTxt = mission;
    manager->popUpMissionTxt = popUp;
    manager->levelPanel = levelPanel;
    manager->loadingPanel = loadingPanel;
    manager->playButton = playButton;
    manager->typingSpeed = kTypingSpeed;
    manager->sentences = missionSentences();
    // Twenty pictures for more levels than that, so levels from 20 up have none. They are created
    // visible, which makes hiding the others the manager's work.
    for (int i = 0; i < 20; ++i) {
      images.push_back(make("Picture" + std::to_string(i)));
      manager->levelImage.push_back(images.back());
    }
    root->setActive(true);
  }

  const std::string& sentence(int level) const {
    return manager->sentences[static_cast<size_t>(level)];
  }
  // Long enough for any sentence to be typed out.
  void typeOut() { runFor(40 * kTypingSpeed); }
  // Gives the index of the one visible picture, -1 when none is visible and -2 when several are. A
  // match with an index therefore also proves that the other pictures are hidden.
  int shownPicture() const {
    int shown = -1;
    for (size_t i = 0; i < images.size(); ++i)
      if (images[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  }
};

TEST_F(Selection, StartPreselectsTheStoredLevelAndRestoresGameTime) {
  prefs().setInt(prefkey::kLevel, 7);
  // Game time stands still when the selection opens, and its start has to set it going again.
  ctx->clock().setTimeScale(0);
  open();
  ctx.frames(1, kFrame);
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  EXPECT_TRUE(manager->play1);
  EXPECT_EQ(shownPicture(), 7);
  EXPECT_TRUE(playButton->activeSelf());
  typeOut();
  EXPECT_EQ(mission->text(), sentence(7));
}

TEST_F(Selection, FreshInstallationStartsWithLevelZeroTyping) {
  open();
  ctx.frames(1, kFrame);
  EXPECT_EQ(prefs().getInt(prefkey::kLevel), 0);
  EXPECT_TRUE(manager->istyping);
  EXPECT_FALSE(mission->text().empty());
  // Compares only the beginning, so the test doesn't depend on how many characters the first frame
  // shows.
  EXPECT_TRUE(sentence(0).starts_with(mission->text()));
}

struct ChoiceCase {
  int level;
  int picture;  // -1 = none
};

class Choice : public Selection, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choice, StoresTheLevelShowsItsPictureAndTypesItsSentence) {
  const ChoiceCase& c = GetParam();
  open();
  ctx.frames(1, kFrame);
  // Without this wait the choice below would meet the sentence typed at the start and only stop
  // it.
  typeOut();
  manager->Level(c.level);
  EXPECT_EQ(prefs().getInt(prefkey::kLevel), c.level);
  EXPECT_TRUE(manager->play1);
  EXPECT_EQ(shownPicture(), c.picture);
  EXPECT_TRUE(playButton->activeSelf());
  EXPECT_TRUE(manager->istyping);
  // Two and a half steps stop between two characters with about three shown. For level 19 that is
  // 7 of 25 bytes, inside both limits below, which count bytes.
  runFor(2.5 * kTypingSpeed);
  EXPECT_GT(mission->text().size(), 1u);
  EXPECT_LT(mission->text().size(), sentence(c.level).size());
  EXPECT_TRUE(sentence(c.level).starts_with(mission->text()));
  typeOut();
  EXPECT_EQ(mission->text(), sentence(c.level));
  EXPECT_FALSE(manager->istyping);
  EXPECT_EQ(popUp->text(), "");
}

// Picture 19 is the last one, so 19 and 20 lie on either side of the end of the list. Level 20
// must hide the earlier picture and show no other.
INSTANTIATE_TEST_SUITE_P(Levels, Choice,
                         ::testing::Values(ChoiceCase{0, 0}, ChoiceCase{19, 19}, ChoiceCase{20, -1},
                                           ChoiceCase{22, -1}, ChoiceCase{25, -1}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

TEST_F(Selection, AChoiceWhileTypingOnlyStopsItAndTheNextChoiceTypes) {
  open();
  ctx.frames(1, kFrame);
  typeOut();
  manager->Level(3);
  runFor(2.5 * kTypingSpeed);
  ASSERT_TRUE(manager->istyping);
  // The interrupting choice still takes effect in the preference and the picture. Only its
  // sentence is held back until level 4 is chosen once more.
  manager->Level(4);
  EXPECT_EQ(prefs().getInt(prefkey::kLevel), 4);
  EXPECT_EQ(shownPicture(), 4);
  typeOut();
  EXPECT_EQ(mission->text(), "");
  EXPECT_EQ(popUp->text(), "");
  EXPECT_FALSE(manager->istyping);
  manager->Level(4);
  typeOut();
  EXPECT_EQ(mission->text(), sentence(4));
}

// A stop asked for while the last character waits must not stop the next typing.
TEST_F(Selection, AStopDuringTheLastCharacterDoesNotCarryOver) {
  open();
  manager->sentences[6] = "ab";
  ctx.frames(1, kFrame);
  typeOut();
  manager->Level(6);
  // After one and a half steps both characters are visible, but the wait after the second one is
  // still running, so istyping is still set.
  runFor(1.5 * kTypingSpeed);
  ASSERT_EQ(mission->text(), "ab");
  ASSERT_TRUE(manager->istyping);
  // Falls into that last wait, when no character is left to hold back. If the stop request
  // outlived this run, the choice after it would end up empty.
  manager->Level(6);
  typeOut();
  manager->Level(6);
  typeOut();
  EXPECT_EQ(mission->text(), "ab");
}

TEST_F(Selection, DeactivationEndsTheTypingSoTheNextChoiceTypes) {
  open();
  ctx.frames(1, kFrame);
  ASSERT_TRUE(manager->istyping);
  // Ends the typing partway through. Were istyping left set, the choice of level 8 below would be
  // taken for a stop and type nothing.
  manager->object().setActive(false);
  manager->Level(7);  // stored, but an inactive selection types nothing
  EXPECT_FALSE(manager->istyping);
  manager->object().setActive(true);
  manager->Level(8);
  typeOut();
  EXPECT_EQ(mission->text(), sentence(8));
}

TEST_F(Selection, TypingAdvancesByUnitsAndNeverSplitsACharacter) {
  open();
  // The literal is split before the b because a hexadecimal escape takes in every hex digit that
  // follows, and b is one.
  manager->sentences[5] =
      "a\xF0\x9F\x98\x80"
      "b";  // a, a character of two units, b
  ctx.frames(1, kFrame);
  typeOut();
  // Drops the lines from the typing at the start, so the trace holds only what level 5 writes.
  ctx.trace.lines.clear();
  manager->Level(5);
  typeOut();
  std::vector<std::string> shown;
  for (const std::string& line : ctx.trace.linesOf("text"))
    if (line.starts_with("text path=MissionTxt value=") && !line.ends_with("value="))
      shown.push_back(line.substr(std::string("text path=MissionTxt value=").size()));
  // Three texts for four units: the step that reaches only the first half of the two-unit
  // character must not show a broken one.
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "a\xF0\x9F\x98\x80",
                                             "a\xF0\x9F\x98\x80"
                                             "b"}));
}

TEST_F(Selection, MissionButtonRetypesTheChosenSentenceIntoThePopUp) {
  open();
  ctx.frames(1, kFrame);
  manager->Level(2);
  typeOut();
  // With nothing typing, the mission button clears the mission text at once and types the same
  // sentence into the pop-up instead.
  manager->missionCheck();
  EXPECT_EQ(mission->text(), "");
  typeOut();
  EXPECT_EQ(popUp->text(), sentence(2));
  EXPECT_EQ(mission->text(), "");
  EXPECT_FALSE(manager->missionBtn);

  manager->missionCheck();
  manager->Level(1);  // stops the pop-up's typing at its next character
  // The stop takes effect at the next character and not in the call itself, so time has to pass
  // before the next choice can type.
  runFor(2 * kTypingSpeed);
  manager->Level(1);  // and a level choice types beside the buttons again
  typeOut();
  EXPECT_EQ(mission->text(), sentence(1));
  EXPECT_EQ(popUp->text(), "");
}

TEST_F(Selection, ALevelOutsideTheRangeIsNotStored) {
  open();
  ctx.frames(1, kFrame);
  // The start has already set this by preselecting level 0. Clearing it shows that the refused
  // level doesn't set it again.
  manager->play1 = false;
  manager->Level(26);
  EXPECT_EQ(prefs().getInt(prefkey::kLevel), 0);
  EXPECT_FALSE(manager->play1);
  EXPECT_EQ(ctx.errors.size(), 1u);
}

TEST_F(Selection, PlayOpensTheLoadingPanelOnlyOnceALevelIsChosen) {
  open();
  // No frame has run since open(), so the preselection hasn't happened yet and play() finds no
  // level chosen.
  manager->play();
  EXPECT_TRUE(levelPanel->activeSelf());
  EXPECT_FALSE(loadingPanel->activeSelf());
  manager->Level(0);
  manager->play();
  EXPECT_FALSE(levelPanel->activeSelf());
  EXPECT_TRUE(loadingPanel->activeSelf());
}

TEST_F(Selection, BackGoesToTheMenu) {
  open();
  manager->BackBtn();
  // The scene change is looked for only after a frame has run, when the load has left its line in
  // the trace.
  ctx.frames(1, kFrame);
  EXPECT_EQ(scenesLoaded(), std::vector<std::string>{"Menu"});
}

TEST_F(Selection, SoundSettingsApplyWhenTheSelectionOpens) {
  prefs().setInt(prefkey::kMusic, 0);
  prefs().setInt(prefkey::kSound, 0);
  // Both settings must hold as soon as the object becomes active, as no frame is run before the
  // checks.
  open();
  EXPECT_TRUE(music->mute());
  EXPECT_TRUE(ctx->audio().paused());
}

}  // namespace
}  // namespace cradle::test
