#pragma once
// The help panel's text box; its operation is bound to the help-panel buttons.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class Text;

class InstructionTextPanel final : public Script<InstructionTextPanel> {
 public:
  static const ComponentType& staticType();

  // Named operation.
  void Instructions(std::string btn);

  Ref<Text> textbox;
};

}  // namespace cradle
