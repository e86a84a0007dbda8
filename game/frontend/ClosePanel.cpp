/*
 * Offers one bindable operation that deactivates the object carrying the component; showing it
 * again is left to other code.
 */
#include "game/frontend/ClosePanel.h"

#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"

namespace cradle {

const ComponentType& ClosePanel::staticType() {
  static const ComponentType type =
      describe<ClosePanel>("ClosePanel").op("Close", &ClosePanel::Close).build();
  return type;
}

void ClosePanel::Close() {
  object().setActive(false);
}

}  // namespace cradle
