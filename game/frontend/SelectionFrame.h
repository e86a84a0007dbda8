#pragma once
// A frame that marks the chosen one of a group of buttons (the level buttons): it takes the
// place of the group's button the player selected last, stays there while other buttons
// (play, the mission text) are used, and hides until one of the group is picked. It lies
// among the group's buttons, drawn before them, so it shows as a border.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ComponentType;

class SelectionFrame final : public Script<SelectionFrame> {
 public:
  static const ComponentType& staticType();

  void update() override;

  ObjectRef group;   // the parent of the buttons
  float margin = 8;  // canvas units around the button

 private:
  ObjectRef chosen_;
};

}  // namespace cradle
