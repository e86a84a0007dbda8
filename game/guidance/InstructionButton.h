#pragma once
// The in-level help panel's button operations; its fields are scene wiring only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class InstructionTextPanel;

class InstructionButton final : public Script<InstructionButton> {
 public:
  static const ComponentType& staticType();

  // Named operations.
  void OFFPanel();
  void ShowInstructionNumber();

  Ref<InstructionTextPanel> instance;
  std::string cubetext;
  ObjectRef InstructionPanel;
};

}  // namespace cradle
