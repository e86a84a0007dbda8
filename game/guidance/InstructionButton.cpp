/*
 * Supplies the operations that help-panel buttons call by name; the one with an effect sets game
 * time running again.
 */
#include "game/guidance/InstructionButton.h"

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "game/guidance/InstructionTextPanel.h"

namespace cradle {

const ComponentType& InstructionButton::staticType() {
  static const ComponentType type =
      describe<InstructionButton>("InstructionButton")
          .field("instance", &InstructionButton::instance)
          .field("cubetext", &InstructionButton::cubetext)
          .field("InstructionPanel", &InstructionButton::InstructionPanel)
          .op("OFFPanel", &InstructionButton::OFFPanel)
          .op("ShowInstructionNumber", &InstructionButton::ShowInstructionNumber)
          .build();
  return type;
}

// Restores normal time scale only. InstructionPanel is not touched here, so hiding the panel has
// to be done elsewhere, such as in the button's own wiring.
void InstructionButton::OFFPanel() {
  context().clock().setTimeScale(1);
}

// The help panel has no numbered instructions: taps on a marker end here.
void InstructionButton::ShowInstructionNumber() {}

}  // namespace cradle
