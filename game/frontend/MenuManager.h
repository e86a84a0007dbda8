#pragma once
// The main menu: play, the settings with the music and sound switches, the rate button, the
// survival button's lock and the exit confirmation. It writes the first-run sound defaults
// and asks the ad scheduler for interstitials at its fixed moments.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class AudioSource;
class Button;
class ComponentType;

class MenuManager final : public Script<MenuManager> {
 public:
  static const ComponentType& staticType();

  // The survival mode opens once this many levels are unlocked.
  static constexpr int kSurvivalUnlock = 3;

  void onCreate() override;
  void onEnable() override;
  void onStart() override;

  // Button handlers.
  void Play();
  void RateUs();
  void Setting();
  void Back();
  void Exit();
  void ExitYes();
  void ExitNo();
  void MusicOff();
  void MusicOn();
  void SoundOff();
  void SoundOn();
  // The host's exit request (back key), through the ad scheduler: shows the confirmation.
  void ShowExit();

  ObjectRef exitPanel;
  ObjectRef settingPanel;
  ObjectRef menuPanel;
  Ref<Button> musicOffBtn;
  Ref<Button> soundOffBtn;
  std::string btnClips;  // clip name
  Ref<AudioSource> audioSource;
  ObjectRef survivalLockImg;
  // The game's store page, opened by the rate button.
  std::string storeUrl = "market://details?id=com.cradle.babycare";

 private:
  AudioSource* music();
  void playClick();
  void requestInterstitial();
  void setMusic(bool on);
  void setSound(bool on);
};

}  // namespace cradle
