#pragma once
// The loading bar: fills in 2 s of real time, even while game time stands still, then loads
// one scene chosen by the button selected last: the survival scene, the menu, or the level.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ComponentType;
class Slider;

class LoadingSlider final : public Script<LoadingSlider> {
 public:
  static const ComponentType& staticType();

  void update() override;

  // The scene the full bar loads, from `selected` and the stored level.
  std::string destination() const;
  bool loadRequested() const { return loadRequested_; }

  Ref<Slider> loadingSlider;
  float amount = 0.5f;  // fill per real second
  std::string backbtn = "BackBtn";
  std::string survival = "SurvivalMode";
  ObjectRef selected;
  bool myScript = false;  // always loads the level scene

 private:
  bool loadRequested_ = false;
};

}  // namespace cradle
