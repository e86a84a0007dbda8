#pragma once
// A close button's target: hides the pop-up it sits on.

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class ClosePanel final : public Script<ClosePanel> {
 public:
  static const ComponentType& staticType();

  void Close();
};

}  // namespace cradle
