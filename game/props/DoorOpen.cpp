/*
 * Turns the mother's entering and leaving of a trigger volume into animator triggers; both events
 * go through fire, which filters out other colliders.
 */
#include "game/props/DoorOpen.h"

#include "engine/anim/Animator.h"
#include "engine/context/Context.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace cradle {

const ComponentType& DoorOpen::staticType() {
  static const ComponentType type =
      describe<DoorOpen>("DoorOpen").field("animator", &DoorOpen::animator_).build();
  return type;
}

void DoorOpen::onStart() {
  // Overwrites whatever the `animator` field held, even with null. The error is logged once here,
  // and fire then stays silent.
  animator_ = object().getComponent<Animator>();
  if (!animator_)
    context().log().error("DoorOpen on '" + object().path() + "' has no Animator to open");
}

void DoorOpen::onTriggerEnter(Collider& other) {
  fire(other, "open");
}

void DoorOpen::onTriggerExit(Collider& other) {
  fire(other, "close");
}

void DoorOpen::fire(Collider& other, const char* trigger) {
  if (!other.object().compareTag(tag::kPlayer)) return;
  if (Animator* animator = animator_.get()) animator->setTrigger(trigger);
}

}  // namespace cradle
