// The main menu: first-run sound defaults, the music and sound switches, the survival lock,
// the panels and the hand-over of the exit to the ad scheduler.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Operations.h"
#include "engine/ui/Button.h"
#include "game/ads/ADManager.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"
#include "game/core/PrefKeys.h"
#include "game/frontend/MenuManager.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace cradle::test {
namespace {

// Builds a small main menu by hand, activates it and checks what it does to stored preferences,
// audio, game time, panels and the ad host. Preferences are the shared state: a test writes them
// before open(), because activation reads them, and they outlive the scene, so a second open()
// sees what the first left behind. call() then runs menu operations by name. MenuWithAds adds an
// ad scheduler with a desktop host, which changes where an exit goes. The constant marks a key
// that is to stay absent.
constexpr int kMissing = -1;

class Menu : public FrontEnd {
 protected:
  GameObject* root = nullptr;
  MenuManager* menu = nullptr;
  AudioSource* music = nullptr;
  GameObject* menuPanel = nullptr;
  GameObject* settingPanel = nullptr;
  GameObject* exitPanel = nullptr;
  GameObject* lock = nullptr;
  GameObject* musicOff = nullptr;
  GameObject* soundOff = nullptr;

  // Skipping the write keeps an absent key distinct from a stored 0: a first run is recognised by
  // the missing key, while 0 means switched off.
  void store(std::string_view key, int value) {
    if (value != kMissing) prefs().setInt(key, value);
  }

  // The menu as its scene holds it; created and enabled when it is activated.
  void open() {
    root = make("MenuManager", nullptr, false);
    music = root->addComponent<AudioSource>();
    menu = root->addComponent<MenuManager>();
    menuPanel = make("MenuPanel");
    settingPanel = make("SettingPanel", nullptr, false);
    exitPanel = make("ExitPanel", nullptr, false);
    lock = make("LockImage");
    // Both buttons sit under the hidden settings panel, so the tests read activeSelf(), the
    // button's own flag, which the parent's state does not affect.
    musicOff = make("MusicOffButton", settingPanel);
    soundOff = make("SoundOffButton", settingPanel);
    menu->menuPanel = menuPanel;
    menu->settingPanel = settingPanel;
    menu->exitPanel = exitPanel;
    menu->survivalLockImg = lock;
    menu->musicOffBtn = musicOff->addComponent<Button>();
    menu->soundOffBtn = soundOff->addComponent<Button>();
    // Activation comes last because it runs the menu's opening code, which needs the references
    // set above. Several tests check the result straight after open(), without running a frame.
    root->setActive(true);
  }

  // Looks the operation up in the type's table and invokes it by name. A name that is not in the
  // table ends only this helper with a failure; the calling test carries on.
  void call(const std::string& op) {
    const OpInfo* info = menu->type().op(op);
    ASSERT_NE(info, nullptr) << op;
    EXPECT_TRUE(callOperation(*menu, *info, "", "button")) << op;
  }
};

// In each row the live state follows the keys: music 0 mutes the menu's own source, sound 0 pauses
// the whole audio system, and an "off" button shows only while its switch is on. MusicOff (0, 1)
// thus gives muted, not paused, music button hidden, sound button shown.
struct StoredCase {
  const char* name;
  int music, sound;  // stored before the menu opens; kMissing = no key
  int musicAfter, soundAfter;
  bool muted, paused, musicOffShown, soundOffShown;
};

class MenuOpening : public Menu, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(MenuOpening, AppliesTheStoredSwitchesAndShowsThem) {
  const StoredCase& c = GetParam();
  store(prefkey::kMusic, c.music);
  store(prefkey::kSound, c.sound);
  open();
  EXPECT_EQ(prefs().getInt(prefkey::kMusic), c.musicAfter);
  EXPECT_EQ(prefs().getInt(prefkey::kSound), c.soundAfter);
  EXPECT_EQ(music->mute(), c.muted);
  EXPECT_EQ(ctx->audio().paused(), c.paused);
  EXPECT_EQ(musicOff->activeSelf(), c.musicOffShown);
  EXPECT_EQ(soundOff->activeSelf(), c.soundOffShown);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, MenuOpening,
    ::testing::Values(
        StoredCase{"FirstRunWritesBothOn", kMissing, kMissing, 1, 1, false, false, true, true},
        StoredCase{"MusicOff", 0, 1, 0, 1, true, false, false, true},
        StoredCase{"SoundOff", 1, 0, 1, 0, false, true, true, false},
        StoredCase{"BothOff", 0, 0, 0, 0, true, true, false, false},
        // "Sound" present means no first run, so a missing "Music" stays off.
        StoredCase{"MusicMissingAfterFirstRun", kMissing, 1, 0, 1, true, false, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

// The operations run in order on a menu opened without stored keys, so each case starts with both
// switches at 1. {"MusicOff", "MusicOn"} goes 1, 0, 1 and ends unmuted with both buttons shown.
struct ToggleCase {
  const char* name;
  std::vector<std::string> ops;
  int music, sound;
  bool muted, paused, musicOffShown, soundOffShown;
};

class MenuSwitches : public Menu, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(MenuSwitches, WriteTheKeyAndTakeEffectAtOnce) {
  const ToggleCase& c = GetParam();
  open();
  for (const std::string& op : c.ops)
    call(op);
  // No frame runs between the last operation and these checks, so key, audio and buttons must all
  // change inside the operation itself.
  EXPECT_EQ(prefs().getInt(prefkey::kMusic), c.music);
  EXPECT_EQ(prefs().getInt(prefkey::kSound), c.sound);
  EXPECT_EQ(music->mute(), c.muted);
  EXPECT_EQ(ctx->audio().paused(), c.paused);
  EXPECT_EQ(musicOff->activeSelf(), c.musicOffShown);
  EXPECT_EQ(soundOff->activeSelf(), c.soundOffShown);
}

INSTANTIATE_TEST_SUITE_P(
    Ops, MenuSwitches,
    ::testing::Values(
        ToggleCase{"MusicOff", {"MusicOff"}, 0, 1, true, false, false, true},
        ToggleCase{"MusicBackOn", {"MusicOff", "MusicOn"}, 1, 1, false, false, true, true},
        ToggleCase{"SoundOff", {"SoundOff"}, 1, 0, false, true, true, false},
        ToggleCase{"SoundBackOn", {"SoundOff", "SoundOn"}, 1, 1, false, false, true, true},
        ToggleCase{"BothOff", {"SoundOff", "MusicOff"}, 0, 0, true, true, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Menu, SoundTurnedOffKeepsTheNextSceneSilent) {
  open();
  call("SoundOff");
  ctx->audio().setPaused(false);  // as if another scene had resumed it
  // The first menu goes with its scene, but the stored 0 for sound remains. The live pause was
  // cleared above, so only the second menu reading that key can pause the audio again.
  world().unloadScene();
  open();
  EXPECT_TRUE(ctx->audio().paused());
}

struct LockCase {
  int unlocked;
  bool shown;
};

class SurvivalLock : public Menu, public ::testing::WithParamInterface<LockCase> {};

// The limit lies between the cases 2 and 3: 2 open levels keep the lock, 3 remove it, and an
// absent key counts as locked.
TEST_P(SurvivalLock, ShowsUntilThreeLevelsAreOpen) {
  store(prefkey::kUnlockLevel, GetParam().unlocked);
  open();
  EXPECT_EQ(lock->activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Unlocked, SurvivalLock,
                         ::testing::Values(LockCase{kMissing, true}, LockCase{2, true},
                                           LockCase{3, false}, LockCase{26, false}),
                         [](const auto& p) {
                           // Test names may hold only letters, digits and underscores, so the -1
                           // of kMissing needs a word of its own; "At-1" would be rejected.
                           return p.param.unlocked == kMissing
                                      ? std::string("Missing")
                                      : "At" + std::to_string(p.param.unlocked);
                         });

TEST_F(Menu, StartRestoresGameTimeAndWritesAddrunOnce) {
  ctx->clock().setTimeScale(0);  // a level left paused
  open();
  ctx.frames(1, kFrame);
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  EXPECT_TRUE(prefs().hasKey(prefkey::kAddRun));
  EXPECT_EQ(prefs().getInt(prefkey::kAddRun), 0);

  world().unloadScene();
  // A value other than the default 0 makes an overwrite visible: the second start must find the
  // key present and leave the 1 alone.
  prefs().setInt(prefkey::kAddRun, 1);
  open();
  ctx.frames(1, kFrame);
  EXPECT_EQ(prefs().getInt(prefkey::kAddRun), 1);
}

// Each step checks both the panel that opens and the one that closes, since an operation must
// switch the pair. The steps build on each other: Back has to restore the menu before ShowExit is
// tried.
TEST_F(Menu, PanelsSwitchBetweenMenuSettingsAndExit) {
  open();
  call("Setting");
  EXPECT_TRUE(settingPanel->activeSelf());
  EXPECT_FALSE(menuPanel->activeSelf());
  call("Back");
  EXPECT_FALSE(settingPanel->activeSelf());
  EXPECT_TRUE(menuPanel->activeSelf());
  call("ShowExit");
  EXPECT_TRUE(exitPanel->activeSelf());
  EXPECT_FALSE(menuPanel->activeSelf());
  call("ExitNo");
  EXPECT_FALSE(exitPanel->activeSelf());
  EXPECT_TRUE(menuPanel->activeSelf());
  EXPECT_FALSE(ctx->quitRequested());
  // ExitYes works although ExitNo has just closed the confirmation: the operation requests the
  // quit without depending on the panel being visible.
  call("ExitYes");
  EXPECT_TRUE(ctx->quitRequested());
}

TEST_F(Menu, PlayLoadsTheLevelSelectionAndRateOpensTheStorePage) {
  open();
  call("RateUs");
  // The opened address is observed through the log; matching a part of the line leaves room for
  // any prefix the logger adds.
  EXPECT_TRUE(std::any_of(ctx.logLines.begin(), ctx.logLines.end(), [&](const std::string& l) {
    return l.find("open URL " + menu->storeUrl) != std::string::npos;
  }));
  call("Play");
  EXPECT_TRUE(scenesLoaded().empty());  // after the frame
  ctx.frames(1, kFrame);
  EXPECT_EQ(scenesLoaded(), std::vector<std::string>{"LevelSelection"});
}

class MenuWithAds : public Menu {
 protected:
  std::shared_ptr<DesktopHost> host;

  void SetUp() override {
    // The host has to be installed before the scheduler is activated, because the scheduler
    // queries it on starting. The object is likewise built inactive so that its market is set by
    // then.
    host = std::make_shared<DesktopHost>(*ctx, DesktopHostSettings{});
    installHost(*ctx, host);
    GameObject* object = make("ADManager", nullptr, false);
    auto* ads = object->addComponent<ADManager>();
    set(*ads, "Locale_area", FieldValue{1LL});
    object->setActive(true);
  }

  long hostCalls(std::string_view method) const {
    const std::string prefix = "host method=" + std::string(method);
    const auto lines = ctx.trace.linesOf("host");
    // The name must end the line or be followed by a space, so a longer method name that merely
    // begins with `method` is not counted.
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l == prefix || l.starts_with(prefix + " ");
    });
  }
};

TEST_F(MenuWithAds, AsksForAnInterstitialWhenShownAndHandsTheExitToTheHost) {
  open();
  runFor(1);
  EXPECT_EQ(hostCalls("showInsert"), 1);
  call("Exit");
  EXPECT_EQ(hostCalls("exitGame"), 1);
  // With a scheduler present, Exit goes to the host, and the menu does not open its own
  // confirmation; that waits for the host's message, as the next test shows.
  EXPECT_FALSE(exitPanel->activeSelf());
}

TEST_F(MenuWithAds, TheHostsExitRequestShowsTheConfirmation) {
  open();
  ctx.frames(1, kFrame);
  // The message finds its receiver by object name, so this must match the name given in SetUp. It
  // is queued, and the frame that follows delivers it.
  ctx->messages().post("ADManager", "zorvelExitGame", "");
  ctx.frames(1, kFrame);
  EXPECT_TRUE(exitPanel->activeSelf());
  EXPECT_FALSE(menuPanel->activeSelf());
}

}  // namespace
}  // namespace cradle::test
