/*
 * Compares a level button's number with the stored unlock level at start and opens the button if
 * it is reached. A closed button is not touched, so its locked look must come from the scene.
 */
#include "game/frontend/Levelscript.h"

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/ui/Button.h"
#include "game/core/PrefKeys.h"

namespace cradle {

const ComponentType& Levelscript::staticType() {
  static const ComponentType type = describe<Levelscript>("Levelscript")
                                        .field("lockimage", &Levelscript::lockimage)
                                        .field("levelNo", &Levelscript::levelNo)
                                        .build();
  return type;
}

void Levelscript::onStart() {
  PrefStore& prefs = context().prefs();
  // A first run stores 0, which opens the button of level 0.
  if (!prefs.hasKey(prefkey::kUnlockLevel)) {
    prefs.setInt(prefkey::kUnlockLevel, 0);
    prefs.save();
  }
  // With 2 stored, the buttons numbered 0, 1 and 2 open and 3 stays locked.
  if (prefs.getInt(prefkey::kUnlockLevel) >= levelNo) {
    if (Button* button = object().getComponent<Button>()) button->setInteractable(true);
    if (GameObject* lock = lockimage.get()) lock->setActive(false);
  }
  if (prefs.getInt(prefkey::kLevel) > 1) prefs.setInt(prefkey::kAddRun, 1);
}

}  // namespace cradle
