#pragma once
// A hint that names the controls the player has: its text widget shows `touchText` on a
// touch screen (the on-screen joystick, swiping) and `desktopText` with a keyboard and a
// mouse, switching when the kind of screen changes (a finger on a desktop's touch screen).

#include <string>

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class InputHint final : public Script<InputHint> {
 public:
  static const ComponentType& staticType();

  void onEnable() override;
  void update() override;

  std::string touchText;
  std::string desktopText;

 private:
  void show(bool touch);
};

}  // namespace cradle
