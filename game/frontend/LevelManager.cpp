/*
 * Turns a level choice into a stored number, a preview picture and a mission sentence that a timed
 * sequence types out. Level and missionCheck both clear the texts and go through startTyping,
 * which either begins the sequence or asks the running one to stop. The flags istyping, exitloop
 * and missionBtn are shared between these calls and the sequence, so they have to be reset
 * whenever it ends. The choice reaches later scenes only through the preference store, and play
 * stays without effect until a valid level has been chosen.
 */
#include "game/frontend/LevelManager.h"

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextUnits.h"
#include "game/ads/ADManager.h"
#include "game/core/LevelNumber.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/frontend/SoundSettings.h"

namespace cradle {

namespace {

void setShown(const ObjectRef& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}

// Adds to what the text already shows, so the callers clear it before a new sentence begins.
void append(Text* text, std::string_view piece) {
  if (text && !piece.empty()) text->setText(text->text() + std::string(piece));
}

}  // namespace

const ComponentType& LevelManager::staticType() {
  static const ComponentType type = describe<LevelManager>("LevelManager")
                                        .field("play1", &LevelManager::play1)
                                        .field("levelPanel", &LevelManager::levelPanel)
                                        .field("loadingPanel", &LevelManager::loadingPanel)
                                        .field("MissionTxt", &LevelManager::MissionTxt)
                                        .field("popUpMissionTxt", &LevelManager::popUpMissionTxt)
                                        .field("playButton", &LevelManager::playButton)
                                        .field("btnClips", &LevelManager::btnClips)
                                        .field("audioSource", &LevelManager::audioSource)
                                        .field("sentences", &LevelManager::sentences)
                                        .field("typingSpeed", &LevelManager::typingSpeed)
                                        .field("levelImage", &LevelManager::levelImage)
                                        .field("missionBtn", &LevelManager::missionBtn)
                                        .op("Level", &LevelManager::Level)
                                        .op("missionCheck", &LevelManager::missionCheck)
                                        .op("play", &LevelManager::play)
                                        .op("BackBtn", &LevelManager::BackBtn)
                                        .build();
  return type;
}

void LevelManager::onCreate() {
  play1 = false;
  if (!audioSource) audioSource = object().getComponent<AudioSource>();
  sound::applyStored(context(), audioSource.get());
}

void LevelManager::onStart() {
  // The typing waits in game time, so a time scale of 0 left by an earlier scene would hold it at
  // the first character.
  context().clock().setTimeScale(1);
  if (!audioSource) audioSource = object().getComponent<AudioSource>();
  hideImages();
  if (ADManager* ads = ADManager::reach(context(), "showInsert")) ads->showInsert();
  // Replays the stored choice as if its button had been pressed, which also lets play work at
  // once. A stored number out of range is refused there, and play1 stays false until a button
  // gives a valid one.
  Level(context().prefs().getInt(prefkey::kLevel));
}

// Deactivation ends the typing sequence, so nothing is typing any more.
void LevelManager::onDisable() {
  // If istyping stayed true after the sequence was cut off, each later startTyping would only set
  // exitloop, and no sentence would be typed again.
  exitloop = false;
  istyping = false;
  missionBtn = false;
}

void LevelManager::playClick() {
  if (AudioSource* source = audioSource.get(); source && !btnClips.empty())
    source->playOneShot(btnClips);
}

void LevelManager::hideImages() {
  for (const ObjectRef& image : levelImage)
    setShown(image, false);
}

void LevelManager::clearTexts() {
  if (Text* text = MissionTxt.get()) text->setText("");
  if (Text* text = popUpMissionTxt.get()) text->setText("");
}

// At most one typing runs: a request while one is typing only asks it to stop, so that
// choice leaves both texts empty and the next one types again.
void LevelManager::startTyping(int i) {
  if (istyping) {
    exitloop = true;
    return;
  }
  // An inactive object runs no sequence; one begun there would never end its typing.
  if (object().activeInHierarchy()) startSequence(typing(i));
}

Routine LevelManager::typing(int i) {
  istyping = true;
  // A level without a sentence gets an empty one: the loop makes no pass and the flags are reset
  // straight away.
  const std::string sentence =
      static_cast<size_t>(i) < sentences.size() ? sentences[static_cast<size_t>(i)] : "";
  size_t typed = 0;  // bytes of `sentence` shown so far
  const size_t units = utf16Length(sentence);
  for (size_t n = 1; n <= units; ++n) {
    if (exitloop) break;
    // Steps count UTF-16 units while `typed` counts bytes, so a character of several bytes is
    // added whole. With two Chinese characters in UTF-8, three bytes each, `typed` goes 0, 3, 6
    // and each step appends three bytes.
    const std::string_view prefix = utf16Prefix(sentence, n);
    append(missionBtn ? popUpMissionTxt.get() : MissionTxt.get(), prefix.substr(typed));
    typed = prefix.size();
    co_await seconds(typingSpeed);
  }
  // A stop that arrives during the last character's wait must not stop the next typing.
  exitloop = false;
  istyping = false;
  missionBtn = false;
}

// Only level numbers are stored, so no button can send the gameplay past the survival level.
void LevelManager::Level(int Lev) {
  // Checked before anything is changed, so a refused number leaves the previous choice, picture
  // and texts as they were.
  if (!isValidLevel(Lev)) {
    context().log().error("LevelManager: level " + std::to_string(Lev) + " is outside 0.." +
                          std::to_string(kSurvivalLevel) + "; not chosen");
    return;
  }
  hideImages();
  context().prefs().setInt(prefkey::kLevel, Lev);
  play1 = true;
  clearTexts();
  // The picture list may be shorter than the range of levels: with 20 pictures, level 19 shows the
  // last one and level 20 shows none, but its sentence is still typed.
  if (static_cast<size_t>(Lev) < levelImage.size())
    setShown(levelImage[static_cast<size_t>(Lev)], true);
  startTyping(Lev);
  setShown(playButton, true);
  playClick();
}

void LevelManager::missionCheck() {
  const int level = context().prefs().getInt(prefkey::kLevel);
  if (!isValidLevel(level)) return;
  // Set before startTyping because the sequence reads it at each step to pick the target text, and
  // clears it when it ends.
  missionBtn = true;
  clearTexts();
  startTyping(level);
  playClick();
}

void LevelManager::play() {
  // play1 becomes true only in Level, after the number has passed the range check.
  if (!play1) return;
  playClick();
  setShown(levelPanel, false);
  setShown(loadingPanel, true);
}

void LevelManager::BackBtn() {
  playClick();
  context().scenes().load(std::string(scene::kMenu));
}

}  // namespace cradle
