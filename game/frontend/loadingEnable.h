#pragma once
// An overlay that covers its scene while it settles and removes itself 2 s (real time)
// after the scene starts.

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class loadingEnable final : public Script<loadingEnable> {
 public:
  static const ComponentType& staticType();

  static constexpr double kShownSeconds = 2;

  void onStart() override;
  void dispear();

 private:
  Routine hideLater();
};

}  // namespace cradle
