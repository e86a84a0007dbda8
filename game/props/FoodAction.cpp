/*
 * Lets the mother eat a food item in steps. Entering the trigger shows the hand button and records
 * her, pressing it calls startTaking, and the delayed calls named there come back to hunger and
 * animationSpeed on this object.
 */
#include "game/props/FoodAction.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/context/Context.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/props/HandRefill.h"
#include "game/props/MeterRefills.h"

namespace cradle {

namespace {

constexpr std::array kFoodLevels{3, 6, 7, 8, 11, 12, 14, 15, 16, 18, 19, 21, 22, 23, 25};
// "hunger" must match the operation registered in staticType, as it is called by name. At 0.1 s it
// comes before the animator's speed is reset at 0.7 s.
constexpr props::HandRefillRule kEating{kFoodLevels, tag::kFood, "hunger", 0.1};

}  // namespace

const ComponentType& FoodAction::staticType() {
  static const ComponentType type = describe<FoodAction>("FoodAction")
                                        .field("food", &FoodAction::food_)
                                        .field("player", &FoodAction::player_)
                                        .field("pickup", &FoodAction::pickup_)
                                        .field("handButton", &FoodAction::handButton_)
                                        .op("newButton", &FoodAction::newButton)
                                        .op("animationSpeed", &FoodAction::animationSpeed)
                                        .op("hunger", &FoodAction::hunger)
                                        .build();
  return type;
}

FoodAction* FoodAction::instance(Context& context) {
  return context.global<FoodActionInstance>().instance.get();
}

void FoodAction::onStart() {
  // With several foods in a scene, each start replaces the previous entry.
  context().global<FoodActionInstance>().instance = this;
  props::setShown(handButton_.get(), false);
}

void FoodAction::onTriggerEnter(Collider& other) {
  // Anything that lands on the food offers it, a thrown item too.
  props::setShown(handButton_.get(), true);
  // Kept after she leaves, so player_ is the last mother seen and not proof that she is still
  // here.
  if (other.object().compareTag(tag::kPlayer)) player_ = &other.object();
}

void FoodAction::onTriggerExit(Collider&) {
  props::setShown(handButton_.get(), false);
}

void FoodAction::newButton() {
  props::startTaking(*this, player_.get(), kEating);
  // The button goes away even when startTaking refuses, and comes back with the next trigger
  // entry.
  props::setShown(handButton_.get(), false);
}

void FoodAction::animationSpeed() {
  if (GameObject* mother = player_.get())
    if (auto* animator = mother->getComponent<Animator>()) animator->setSpeed(1);
}

// Hides both the food and its pickup object before filling the meter; either may be unset.
void FoodAction::hunger() {
  props::setShown(food_.get(), false);
  props::setShown(pickup_.get(), false);
  props::refillHunger(context());
}

}  // namespace cradle
