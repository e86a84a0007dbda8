/*
 * Moves the diaper from the pile to the mother's hand when she enters. The entry must pass three
 * checks in turn: the player tag, the stored level and this object's own tag. Then her pickup
 * animation is triggered, the pile's diaper is hidden and the PlayerController's one is shown.
 */
#include "game/props/level4.h"

#include "engine/anim/Animator.h"
#include "engine/context/Context.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/PrefKeys.h"
#include "game/core/Tags.h"
#include "game/props/HandRefill.h"
#include "game/tasks/PlayerController.h"

namespace cradle {

const ComponentType& level4::staticType() {
  static const ComponentType type = describe<level4>("level4")
                                        .field("player", &level4::player_)
                                        .field("diaper1", &level4::diaper1_)
                                        .op("animationTime", &level4::animationTime)
                                        .build();
  return type;
}

void level4::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag(tag::kPlayer)) return;
  // Stored before the level and tag checks, so animationTime has a target even when the entry
  // picks nothing up.
  player_ = &other.object();
  if (context().prefs().getInt(prefkey::kLevel) != kLevel) return;
  context().log().info("hi");
  if (!object().compareTag(tag::kLevel4)) return;
  context().log().info("hi here");
  GameObject* mother = world().findWithTag(tag::kPlayer);
  if (auto* animator = mother ? mother->getComponent<Animator>() : nullptr)
    animator->setTrigger("pickup");
  props::setShown(diaper1_.get(), false);
  if (PlayerController* controller = PlayerController::instance(context()))
    props::setShown(controller->daiper(), true);
  else
    context().log().error("level4 on '" + object().path() + "': there is no PlayerController");
}

void level4::animationTime() {
  GameObject* mother = player_.get();
  // Falls back to a search by tag when no entry has stored the mother yet or the stored object is
  // gone.
  if (!mother) mother = world().findWithTag(tag::kPlayer);
  if (auto* animator = mother ? mother->getComponent<Animator>() : nullptr) animator->setSpeed(1);
}

}  // namespace cradle
