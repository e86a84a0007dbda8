#pragma once
// A food item: while the mother stands at it, the hand button lets her eat it on the levels
// that have a hunger meter, refilling that meter.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class Context;
class FoodAction;

struct FoodActionInstance {
  Ref<FoodAction> instance;
};

class FoodAction final : public Script<FoodAction> {
 public:
  static const ComponentType& staticType();
  // The food that started last in the current scene, or nullptr.
  static FoodAction* instance(Context& context);

  // The item that disappears when eaten; the pick points show it again on respawn.
  GameObject* food() const { return food_.get(); }
  GameObject* player() const { return player_.get(); }

  void onStart() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void newButton();  // bound to the hand button
  void animationSpeed();
  void hunger();

 private:
  ObjectRef food_;
  ObjectRef player_;
  ObjectRef pickup_;
  ObjectRef handButton_;
};

}  // namespace cradle
