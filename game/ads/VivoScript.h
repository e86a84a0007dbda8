#pragma once
// The vivo game-centre entry: its button shows once per day of the month until the player
// has entered the game centre through it; the entry is rewarded with a toast.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ComponentType;

class VivoScript final : public Script<VivoScript> {
 public:
  static const ComponentType& staticType();

  void onStart() override;
  // Button-bound: shows the game-centre layer.
  void clickbtn();
  // Button-bound: asks the host to enter the game centre.
  void open();
  // The host reported the entry (through the scheduler's game-centre callback).
  void onGameCenterEntered();

 private:
  ObjectRef gamecenterLayer_;
  ObjectRef btn1_;
  ObjectRef btn2_;
};

}  // namespace cradle
