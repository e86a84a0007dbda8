/*
 * Handles the press of the survival-mode button in two steps: Level checks the unlock progress and
 * the button's number, then stores the number and calls play, which shows the loading panel. Each
 * refused press returns before the stored level is touched.
 */
#include "game/runtime/SurvivalModeManagerScrit.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "game/core/LevelNumber.h"
#include "game/core/PrefKeys.h"

namespace cradle {

namespace {
// Levels 0, 1 and 2 must be completed first.
constexpr int kUnlockNeeded = 3;

// A reference that yields no object is skipped silently, so any of the panels may be left
// unassigned.
void setShown(const ObjectRef& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}
}  // namespace

const ComponentType& SurvivalModeManagerScrit::staticType() {
  static const ComponentType type =
      describe<SurvivalModeManagerScrit>("SurvivalModeManagerScrit")
          .field("loadingPanel", &SurvivalModeManagerScrit::loadingPanel)
          .field("audioSource", &SurvivalModeManagerScrit::audioSource)
          .field("survivalLockImg", &SurvivalModeManagerScrit::survivalLockImg)
          .field("lockedPopup", &SurvivalModeManagerScrit::lockedPopup)
          .op("Level", &SurvivalModeManagerScrit::Level)
          .op("play", &SurvivalModeManagerScrit::play)
          .build();
  return type;
}

void SurvivalModeManagerScrit::Level(int Lev) {
  PrefStore& prefs = context().prefs();
  // A stored value of 2 still shows the lock and the popup; 3 lets the press through.
  if (prefs.getInt(prefkey::kUnlockLevel) < kUnlockNeeded) {
    setShown(survivalLockImg, true);
    setShown(lockedPopup, true);
    return;
  }
  // Checked before the write, because other code reads the stored number to choose a level.
  if (!isValidLevel(Lev)) {
    context().log().error("SurvivalModeManagerScrit: button level " + std::to_string(Lev) +
                          " is outside 0.." + std::to_string(kSurvivalLevel) + "; not stored");
    return;
  }
  setShown(survivalLockImg, false);
  // Stored before the panel is activated, so whatever the panel starts already finds the new
  // number.
  prefs.setInt(prefkey::kLevel, Lev);
  play();
  if (AudioSource* source = audioSource.get()) source->play();
}

void SurvivalModeManagerScrit::play() {
  setShown(loadingPanel, true);
}

}  // namespace cradle
