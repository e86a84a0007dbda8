/*
 * Runs the main menu by switching panels on and off, writing the sound settings to the preference
 * store and passing ad and exit requests to ADManager. At creation the stored settings are applied
 * to the switches and the audio; afterwards setMusic and setSound change switch, stored value and
 * audio together, so the three stay in step. The exit confirmation is opened by a callback
 * registered with the ad manager at start, and its answer comes back through ExitYes or ExitNo.
 * Calls to ADManager are skipped when none is available, and the rest of the menu works without
 * it.
 */
#include "game/frontend/MenuManager.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/ads/ADManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/frontend/SoundSettings.h"

namespace cradle {

namespace {

void setShown(const ObjectRef& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}

// Switches the button's whole object, so a hidden switch disappears instead of merely ignoring
// taps.
void setShown(const Ref<Button>& button, bool shown) {
  if (Button* b = button.get()) b->object().setActive(shown);
}

}  // namespace

const ComponentType& MenuManager::staticType() {
  // The quoted names are what other code binds to: onStart passes "ShowExit" as text, so renaming
  // that operation here alone would break the exit callback.
  static const ComponentType type = describe<MenuManager>("MenuManager")
                                        .field("exitPanel", &MenuManager::exitPanel)
                                        .field("settingPanel", &MenuManager::settingPanel)
                                        .field("menuPanel", &MenuManager::menuPanel)
                                        .field("musicOffBtn", &MenuManager::musicOffBtn)
                                        .field("soundOffBtn", &MenuManager::soundOffBtn)
                                        .field("btnClips", &MenuManager::btnClips)
                                        .field("audioSource", &MenuManager::audioSource)
                                        .field("survivalLockImg", &MenuManager::survivalLockImg)
                                        .field("storeUrl", &MenuManager::storeUrl)
                                        .op("Play", &MenuManager::Play)
                                        .op("RateUs", &MenuManager::RateUs)
                                        .op("Setting", &MenuManager::Setting)
                                        .op("Back", &MenuManager::Back)
                                        .op("Exit", &MenuManager::Exit)
                                        .op("ExitYes", &MenuManager::ExitYes)
                                        .op("ExitNo", &MenuManager::ExitNo)
                                        .op("MusicOff", &MenuManager::MusicOff)
                                        .op("MusicOn", &MenuManager::MusicOn)
                                        .op("SoundOff", &MenuManager::SoundOff)
                                        .op("SoundOn", &MenuManager::SoundOn)
                                        .op("ShowExit", &MenuManager::ShowExit)
                                        .build();
  return type;
}

// The own source is needed at creation already, before the scene start would look it up.
AudioSource* MenuManager::music() {
  // Looks up the source only while the reference is empty, so one assigned in the scene is kept.
  // The result can still be null, and callers check it.
  if (!audioSource) audioSource = object().getComponent<AudioSource>();
  return audioSource.get();
}

void MenuManager::playClick() {
  if (AudioSource* source = music(); source && !btnClips.empty()) source->playOneShot(btnClips);
}

void MenuManager::requestInterstitial() {
  if (ADManager* ads = ADManager::reach(context(), "showInsert")) ads->showInsert();
}

// The switches show the stored settings, so the off-button is offered only while the
// setting is on.
void MenuManager::onCreate() {
  // Has to come first: the lines below read the settings, and on a first run these defaults are
  // what they should find.
  sound::writeFirstRunDefaults(context());
  setShown(musicOffBtn, sound::musicOn(context()));
  setShown(soundOffBtn, sound::soundOn(context()));
  sound::applyStored(context(), music());
}

void MenuManager::onEnable() {
  // Evaluated at each enabling, so progress made since then is picked up. With 2 stored the lock
  // is shown; with 3 it is hidden.
  setShown(survivalLockImg, context().prefs().getInt(prefkey::kUnlockLevel) < kSurvivalUnlock);
  requestInterstitial();
}

void MenuManager::onStart() {
  music();
  // Undoes a pause or slow motion left by the scene played before.
  context().clock().setTimeScale(1);
  // Written only when missing, so a 1 set earlier by a level button is kept.
  if (!context().prefs().hasKey(prefkey::kAddRun)) context().prefs().setInt(prefkey::kAddRun, 0);
  context().log().info("addrun " + std::to_string(context().prefs().getInt(prefkey::kAddRun)));
  // Registers the method by its operation name, through which the ad manager can open the
  // confirmation later.
  if (ADManager* ads = ADManager::instance(context()))
    ads->reigstExitCb(AdAction(*this, "ShowExit"));
}

void MenuManager::Play() {
  playClick();
  context().scenes().load(std::string(scene::kLevelSelection));
  requestInterstitial();
}

void MenuManager::RateUs() {
  context().app().openUrl(storeUrl);
}

void MenuManager::Setting() {
  requestInterstitial();
  playClick();
  setShown(settingPanel, true);
  setShown(menuPanel, false);
}

void MenuManager::Back() {
  playClick();
  setShown(settingPanel, false);
  setShown(menuPanel, true);
  requestInterstitial();
}

void MenuManager::Exit() {
  // Only tells the ad manager about the exit; the application itself is ended by ExitYes.
  if (ADManager* ads = ADManager::reach(context(), "exitGame")) ads->exitGame();
}

void MenuManager::ExitYes() {
  // The ad manager is told before quit is requested, and the quit follows even when there is no ad
  // manager.
  Exit();
  playClick();
  context().app().quit();
}

void MenuManager::ExitNo() {
  playClick();
  setShown(exitPanel, false);
  setShown(menuPanel, true);
}

// Swaps the menu for the confirmation; ExitNo makes the opposite swap.
void MenuManager::ShowExit() {
  setShown(exitPanel, true);
  setShown(menuPanel, false);
}

// The off-button's visibility equals the setting: MusicOff hides it, stores 0 and mutes the
// source, and MusicOn reverses all three. Only this menu's own source is muted here.
void MenuManager::setMusic(bool on) {
  setShown(musicOffBtn, on);
  context().prefs().setInt(prefkey::kMusic, on ? 1 : 0);
  if (AudioSource* source = music()) source->setMute(!on);
}

void MenuManager::setSound(bool on) {
  setShown(soundOffBtn, on);
  context().prefs().setInt(prefkey::kSound, on ? 1 : 0);
  // Pauses the audio system as a whole, unlike the music switch, which mutes one source.
  context().audio().setPaused(!on);
}

void MenuManager::MusicOff() {
  setMusic(false);
}

void MenuManager::MusicOn() {
  setMusic(true);
}

void MenuManager::SoundOff() {
  setSound(false);
}

void MenuManager::SoundOn() {
  setSound(true);
}

}  // namespace cradle
