/*
 * Registers the component type, with no fields or operations.
 */
#include "game/props/ImagePanel.h"

namespace cradle {

const ComponentType& ImagePanel::staticType() {
  static const ComponentType type = describe<ImagePanel>("ImagePanel").build();
  return type;
}

}  // namespace cradle
