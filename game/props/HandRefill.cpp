/*
 * Checks whether an item can be taken, then speeds up the mother's gesture and schedules two calls
 * on the item by name.
 */
#include "game/props/HandRefill.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/context/Context.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/PrefKeys.h"

namespace cradle::props {

namespace {

constexpr double kGestureSpeed = 6;
constexpr double kGestureLength = 0.7;

}  // namespace

bool startTaking(Component& item, GameObject* mother, const HandRefillRule& rule) {
  const int level = item.context().prefs().getInt(prefkey::kLevel);
  // A wrong level or tag is a silent refusal; only a missing mother or Animator is logged. Nothing
  // has been changed up to that point.
  if (std::find(rule.levels.begin(), rule.levels.end(), level) == rule.levels.end()) return false;
  if (!item.object().compareTag(rule.ownTag)) return false;
  Animator* animator = mother ? mother->getComponent<Animator>() : nullptr;
  if (!animator) {
    item.context().log().error(item.object().path() +
                               ": the hand button needs the mother (with an Animator) first");
    return false;
  }
  animator->setSpeed(kGestureSpeed);
  animator->setTrigger("pickup");
  // The item must register an operation "animationSpeed", as well as the one named by the rule.
  item.invoke("animationSpeed", kGestureLength);
  item.invoke(rule.refillOp, rule.refillDelay);
  return true;
}

void setShown(GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace cradle::props
