/*
 * Hides its object a set time after each enabling, using a delayed call that is dropped on
 * disabling.
 */
#include "game/guidance/TimedHide.h"

#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"

namespace cradle {

const ComponentType& TimedHide::staticType() {
  static const ComponentType type = describe<TimedHide>("TimedHide")
                                        .field("seconds", &TimedHide::seconds)
                                        .op("Hide", &TimedHide::Hide)
                                        .build();
  return type;
}

void TimedHide::onEnable() {
  invoke("Hide", seconds);
}

void TimedHide::onDisable() {
  // Without this, a pop-up hidden at 1 s and shown again at 1.2 s would vanish at 1.5 s instead of
  // 2.7 s.
  cancelInvoke("Hide");
}

void TimedHide::Hide() {
  object().setActive(false);
}

}  // namespace cradle
