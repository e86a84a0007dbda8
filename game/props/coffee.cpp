/*
 * Offers a drink in steps: entering the trigger stores the mother and shows the hand button, and
 * pressing it passes her to the shared startTaking helper with this cup's rule. The rule names
 * coffee2, the op that removes the cup and refills the meter. The latest cup to start is shared
 * through CoffeeInstance.
 */
#include "game/props/coffee.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/context/Context.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/props/HandRefill.h"
#include "game/props/MeterRefills.h"

namespace cradle {

namespace {

constexpr std::array kCoffeeLevels{9, 13, 14, 15, 16, 17, 18, 20, 23, 25};
// The "coffee2" text has to match the op registered in staticType; renaming one without the other
// breaks the link.
constexpr props::HandRefillRule kDrinking{kCoffeeLevels, tag::kCoffee, "coffee2", 0};

}  // namespace

const ComponentType& coffee::staticType() {
  static const ComponentType type = describe<coffee>("coffee")
                                        .field("coffee1", &coffee::coffee1_)
                                        .field("player", &coffee::player_)
                                        .field("pickup", &coffee::pickup_)
                                        .field("handButton", &coffee::handButton_)
                                        .op("newButton", &coffee::newButton)
                                        .op("animationSpeed", &coffee::animationSpeed)
                                        .op("coffee2", &coffee::coffee2)
                                        .build();
  return type;
}

coffee* coffee::instance(Context& context) {
  return context.global<CoffeeInstance>().instance.get();
}

void coffee::onStart() {
  context().global<CoffeeInstance>().instance = this;
  props::setShown(handButton_.get(), false);
}

void coffee::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag(tag::kPlayer)) return;
  props::setShown(handButton_.get(), true);
  // Kept after she leaves, so newButton and animationSpeed still have the mother to work on.
  player_ = &other.object();
}

void coffee::onTriggerExit(Collider&) {
  props::setShown(handButton_.get(), false);
}

void coffee::newButton() {
  props::startTaking(*this, player_.get(), kDrinking);
  // Hidden straight after the press, so the same visit does not offer the drink twice; the next
  // entry shows it again.
  props::setShown(handButton_.get(), false);
}

void coffee::animationSpeed() {
  if (GameObject* mother = player_.get())
    if (auto* animator = mother->getComponent<Animator>()) animator->setSpeed(1);
}

void coffee::coffee2() {
  props::setShown(coffee1_.get(), false);
  props::setShown(pickup_.get(), false);
  props::refillCoffee(context());
}

}  // namespace cradle
