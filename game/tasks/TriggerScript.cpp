/*
 * Activates JuiceTray and deactivates Tray when a collider tagged as the player enters the
 * trigger.
 */
#include "game/tasks/TriggerScript.h"

#include "engine/core/Describe.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace cradle {

const ComponentType& TriggerScript::staticType() {
  static const ComponentType type = describe<TriggerScript>("TriggerScript")
                                        .field("JuiceTray", &TriggerScript::JuiceTray)
                                        .field("Tray", &TriggerScript::Tray)
                                        .build();
  return type;
}

void TriggerScript::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag(tag::kPlayer)) return;
  // Each handle is tested separately, so an unset one skips only its own half of the swap.
  if (GameObject* juice = JuiceTray.get()) juice->setActive(true);
  if (GameObject* tray = Tray.get()) tray->setActive(false);
}

}  // namespace cradle
