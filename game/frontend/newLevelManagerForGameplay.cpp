/*
 * Restarts game time when a gameplay scene begins and runs the panel change that leads to the next
 * level. Level has to be called before play, since play does nothing until play1 is set. BackBtn
 * is independent of that flag and loads the menu directly.
 */
#include "game/frontend/newLevelManagerForGameplay.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/scene/SceneManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"

namespace cradle {

namespace {
void setShown(const ObjectRef& object, bool shown) {
  // An unassigned or vanished panel is skipped, so the other one still changes.
  if (GameObject* o = object.get()) o->setActive(shown);
}
}  // namespace

const ComponentType& newLevelManagerForGameplay::staticType() {
  using Self = newLevelManagerForGameplay;
  static const ComponentType type = describe<Self>("newLevelManagerForGameplay")
                                        .field("play1", &Self::play1)
                                        .field("levelPanel", &Self::levelPanel)
                                        .field("loadingPanel", &Self::loadingPanel)
                                        .field("btnClips", &Self::btnClips)
                                        .field("audioSource", &Self::audioSource)
                                        .op("Level", &Self::Level)
                                        .op("play", &Self::play)
                                        .op("BackBtn", &Self::BackBtn)
                                        .build();
  return type;
}

void newLevelManagerForGameplay::onCreate() {
  // Overrides whatever value the scene gave this field, so each scene starts with play locked.
  play1 = false;
}

// A scene loaded from a paused one (Restart, Next) would stay frozen. The scenes start the
// loader first, so the level's text panel stops time again behind it until OK.
void newLevelManagerForGameplay::onStart() {
  context().clock().setTimeScale(1);
}

void newLevelManagerForGameplay::Level() {
  PrefStore& prefs = context().prefs();
  // Writes back the value just read: the level number does not advance here, but the key is
  // certain to exist afterwards.
  prefs.setInt(prefkey::kLevel, prefs.getInt(prefkey::kLevel));
  play1 = true;
}

void newLevelManagerForGameplay::play() {
  if (!play1) return;
  setShown(levelPanel, false);
  setShown(loadingPanel, true);
}

void newLevelManagerForGameplay::BackBtn() {
  // The click sound is optional; the menu loads whether or not a source and a clip name are set.
  if (AudioSource* source = audioSource.get(); source && !btnClips.empty())
    source->playOneShot(btnClips);
  context().scenes().load(std::string(scene::kMenu));
}

}  // namespace cradle
