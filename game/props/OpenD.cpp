/*
 * Sends both trigger events through one turn method, which ignores colliders without the player
 * tag and hands the door's target angles to a tween.
 */
#include "game/props/OpenD.h"

#include "engine/anim/Tween.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace cradle {

const ComponentType& OpenD::staticType() {
  static const ComponentType type = describe<OpenD>("OpenD").field("door", &OpenD::door_).build();
  return type;
}

void OpenD::onTriggerEnter(Collider& other) {
  turn(other, kOpenAngles);
}

void OpenD::onTriggerExit(Collider& other) {
  turn(other, kClosedAngles);
}

void OpenD::turn(Collider& other, Vec3 angles) {
  if (!other.object().compareTag(tag::kPlayer)) return;
  // The null check lets a trigger with no linked door pass without effect.
  if (GameObject* leaf = door_.get()) Tween::rotateLocal(*leaf, angles, kTurnDuration, kTurnDelay);
}

}  // namespace cradle
