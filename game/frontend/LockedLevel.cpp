#include "game/frontend/LockedLevel.h"

#include <cmath>
#include <numbers>

#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"

namespace cradle {

const ComponentType& LockedLevel::staticType() {
  static const ComponentType type = describe<LockedLevel>("LockedLevel")
                                        .field("notice", &LockedLevel::notice)
                                        .op("Tapped", &LockedLevel::Tapped)
                                        .build();
  return type;
}

void LockedLevel::Tapped() {
  if (GameObject* shown = notice.get()) {
    shown->setActive(false);  // a second tap shows it for the whole time again
    shown->setActive(true);
  }
  if (!shaking_) startSequence(shake());
}

// Side to side on the level button, three times, back to where it was.
Routine LockedLevel::shake() {
  GameObject* button = object().parent();
  UiRect* rect = button ? button->getComponent<UiRect>() : nullptr;
  if (!rect) co_return;
  shaking_ = true;
  const UiVec2 home = rect->position();
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    co_await realSeconds(kShakeSeconds / kSteps);
    const float phase = static_cast<float>(i) / kSteps;
    const float offset =
        kShakeUnits * (1 - phase) * std::sin(phase * 6 * std::numbers::pi_v<float>);
    rect->setPosition({home.x + offset, home.y});
  }
  rect->setPosition(home);
  shaking_ = false;
}

}  // namespace cradle
