/*
 * Reacts only to an entry by an object with the player tag: it clears stepTrigger on the linked
 * rotator and then deactivates its own object.
 */
#include "game/tasks/StepsArrowTrigger.h"

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/guidance/ArrowRotator.h"

namespace cradle {

const ComponentType& StepsArrowTrigger::staticType() {
  static const ComponentType type = describe<StepsArrowTrigger>("StepsArrowTrigger")
                                        .field("arrow", &StepsArrowTrigger::arrow)
                                        .build();
  return type;
}

void StepsArrowTrigger::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag(tag::kPlayer)) return;
  if (ArrowRotator* rotator = arrow.get())
    rotator->stepTrigger = false;
  else
    context().log().warning("StepsArrowTrigger: no arrow to release");
  // Reached with or without a linked arrow, so a missing one is reported once and not on every
  // pass.
  object().setActive(false);
}

}  // namespace cradle
