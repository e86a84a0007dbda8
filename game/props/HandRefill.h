#pragma once
// What food and coffee share: the hand button shown while the mother stands at the item,
// and the gesture that starts taking it on the levels that offer it.

#include <span>
#include <string_view>

namespace cradle {

class Component;
class GameObject;

namespace props {

struct HandRefillRule {
  std::span<const int> levels;  // levels on which the item can be taken
  std::string_view ownTag;      // the tag the item's own object must carry
  std::string_view refillOp;    // delayed call that refills the meter
  double refillDelay;
};

// Starts taking the item if the stored level and the item's tag allow it: the mother's
// pick-up gesture, her animator back to normal speed after 0.7 s, the refill after its delay.
// Returns whether it started.
bool startTaking(Component& item, GameObject* mother, const HandRefillRule& rule);

void setShown(GameObject* object, bool shown);

}  // namespace props
}  // namespace cradle
