/*
 * Gives the props one place to reach the PlayerController, either through the mother's object or
 * by a search of the world.
 */
#include "game/props/TaskChainLinks.h"

#include "engine/context/Context.h"
#include "engine/core/World.h"
#include "game/tasks/PickPointScript.h"
#include "game/tasks/PlayerController.h"

namespace cradle::props {

namespace {

// A null mother returns null without a log entry; a mother that lacks the component is logged with
// her path.
PlayerController* controllerOf(GameObject* mother) {
  if (!mother) return nullptr;
  PlayerController* controller = mother->getComponent<PlayerController>();
  if (!controller)
    mother->world().context().log().error("'" + mother->path() +
                                          "' carries no PlayerController for its item slots");
  return controller;
}

}  // namespace

void setItemSlot(GameObject* mother, int index, bool shown) {
  if (PlayerController* controller = controllerOf(mother)) controller->setSlotActive(index, shown);
}

void setMotherWater(GameObject* mother, bool shown) {
  if (PlayerController* controller = controllerOf(mother))
    if (GameObject* water = controller->water1()) water->setActive(shown);
}

GameObject* activePickPoint(World& world) {
  PickPointScript* point = world.findFirst<PickPointScript>();
  return point ? &point->object() : nullptr;
}

bool advanceTaskChain(World& world, bool keepCounter) {
  PlayerController* controller = world.findFirst<PlayerController>();
  if (!controller) return false;
  // The flag has to be set before next() so that this advance already sees it. With keepCounter
  // false the flag is left as it was, not cleared.
  if (keepCounter) controller->setIsxidxi(true);
  controller->next();
  return true;
}

}  // namespace cradle::props
