#include "game/frontend/loadingEnable.h"

#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"

namespace cradle {

const ComponentType& loadingEnable::staticType() {
  static const ComponentType type =
      describe<loadingEnable>("loadingEnable").op("dispear", &loadingEnable::dispear).build();
  return type;
}

// Real time: a level scene starts with game time stopped behind its text panel, which the
// overlay would otherwise cover for good.
void loadingEnable::onStart() {
  startSequence(hideLater());
}

Routine loadingEnable::hideLater() {
  co_await realSeconds(kShownSeconds);
  dispear();
}

void loadingEnable::dispear() {
  object().setActive(false);
}

}  // namespace cradle
