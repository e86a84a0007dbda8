#pragma once
// A level button: open when its level is unlocked, locked (as the scene gives it) otherwise.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ComponentType;

class Levelscript final : public Script<Levelscript> {
 public:
  static const ComponentType& staticType();

  void onStart() override;

  ObjectRef lockimage;
  int levelNo = 0;
};

}  // namespace cradle
