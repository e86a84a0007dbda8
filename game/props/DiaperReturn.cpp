/*
 * Resets a throw in a fixed order: stop the diaper's physics, hide it, place the landed object at
 * the hand, show the diaper again.
 */
#include "game/props/DiaperReturn.h"

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "game/core/ItemSlots.h"
#include "game/tasks/PlayerController.h"

namespace cradle::props {

bool returnDiaperToHand(GameObject& landed) {
  Context& context = landed.world().context();
  PlayerController* mother = PlayerController::instance(context);
  // A missing mother and an empty slot both end as null here and share one error.
  GameObject* diaper = mother ? mother->slot(slot::kThrowableDiaper) : nullptr;
  if (!diaper) {
    context.log().error("'" + landed.path() +
                        "' landed, but there is no PlayerController with a diaper in slot 19");
    return false;
  }
  if (auto* body = diaper->getComponent<RigidBody>()) {
    body->setKinematic(true);
    landed.world().destroy(*body);
  }
  diaper->setActive(false);
  // `mother` cannot be null here, since the diaper came from her slot. Failing at this point
  // leaves the diaper hidden and its body already removed.
  GameObject* hand = mother->diaperPos();
  if (!hand) {
    context.log().error("PlayerController on '" + mother->object().path() +
                        "' has no diaperPos to return the diaper to");
    return false;
  }
  landed.transform().setPosition(hand->transform().position());
  landed.transform().setRotation(hand->transform().rotation());
  diaper->setActive(true);
  return true;
}

}  // namespace cradle::props
