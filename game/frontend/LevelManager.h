#pragma once
// The level selection: choosing a level stores it, shows its preview picture and types its
// mission sentence letter by letter; the play button opens the loading panel.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class AudioSource;
class ComponentType;
class Text;

class LevelManager final : public Script<LevelManager> {
 public:
  static const ComponentType& staticType();

  void onCreate() override;
  void onStart() override;
  void onDisable() override;

  // Bound to each level button with its level number.
  void Level(int Lev);
  // Bound to the mission button: retypes the chosen level's sentence into the pop-up.
  void missionCheck();
  void play();
  void BackBtn();

  bool play1 = false;
  ObjectRef levelPanel;
  ObjectRef loadingPanel;
  Ref<Text> MissionTxt;
  Ref<Text> popUpMissionTxt;
  ObjectRef playButton;
  std::string btnClips;  // clip name
  Ref<AudioSource> audioSource;
  std::vector<std::string> sentences;  // index = level 0..25
  bool exitloop = false;               // asks the typing in progress to stop
  bool istyping = false;
  float typingSpeed = 0.05f;          // game seconds between two typed units
  std::vector<ObjectRef> levelImage;  // index = level 0..19
  bool missionBtn = false;            // the typing goes to the pop-up text

 private:
  Routine typing(int i);
  void startTyping(int i);
  void clearTexts();
  void hideImages();
  void playClick();
};

}  // namespace cradle
