#pragma once
// The appliances' reach into the task chain: the mother's item slots and water, the active
// pick point, and advancing the counter.

namespace cradle {

class GameObject;
class World;

namespace props {

// Shows or hides item slot `index` of the mother's PlayerController; a missing mother or
// controller is logged and changes nothing.
void setItemSlot(GameObject* mother, int index, bool shown);
void setMotherWater(GameObject* mother, bool shown);

// The object of the first active pick point, or nullptr.
GameObject* activePickPoint(World& world);

// Calls `next` on the first PlayerController; with keepCounter the advance re-shows the
// point at the current counter (its isxidxi). False when there is no controller.
bool advanceTaskChain(World& world, bool keepCounter);

}  // namespace props
}  // namespace cradle
