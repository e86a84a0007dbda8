#include "game/guidance/InstructionTextPanel.h"

#include "engine/core/Describe.h"
#include "engine/ui/Text.h"

namespace cradle {

const ComponentType& InstructionTextPanel::staticType() {
  static const ComponentType type = describe<InstructionTextPanel>("InstructionTextPanel")
                                        .field("textbox", &InstructionTextPanel::textbox)
                                        .op("Instructions", &InstructionTextPanel::Instructions)
                                        .build();
  return type;
}

// Bound to the help-panel buttons, which carry their texts themselves.
void InstructionTextPanel::Instructions(std::string /*btn*/) {}

}  // namespace cradle
