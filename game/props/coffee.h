#pragma once
// A coffee cup: while the mother stands at it, the hand button lets her drink it on the
// levels that have a coffee meter, refilling that meter.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class Context;
class coffee;

struct CoffeeInstance {
  Ref<coffee> instance;
};

class coffee final : public Script<coffee> {
 public:
  static const ComponentType& staticType();
  // The cup that started last in the current scene, or nullptr.
  static coffee* instance(Context& context);

  GameObject* coffee1() const { return coffee1_.get(); }
  GameObject* player() const { return player_.get(); }

  void onStart() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void newButton();  // bound to the hand button
  void animationSpeed();
  void coffee2();

 private:
  ObjectRef coffee1_;
  ObjectRef player_;
  ObjectRef pickup_;
  ObjectRef handButton_;
};

}  // namespace cradle
