#pragma once
// The opening scene: blinks the logo and moves on to the main menu after 5 s.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class ComponentType;
class Image;

class Splash final : public Script<Splash> {
 public:
  static const ComponentType& staticType();

  static constexpr double kMenuDelay = 5;
  static constexpr double kShownSeconds = 0.4;
  static constexpr double kHiddenSeconds = 4;

  void onStart() override;
  // Delayed call: loads the main menu.
  void Go();

  bool isImgOn = false;
  Ref<Image> img;

 private:
  Routine blink();
  void showLogo(bool shown);
};

}  // namespace cradle
