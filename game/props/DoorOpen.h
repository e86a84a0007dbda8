#pragma once
// A door (or staged rig) that opens when the mother comes near: the animator on its object
// gets the trigger "open" when she enters its trigger volume and "close" when she leaves.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class Animator;

class DoorOpen final : public Script<DoorOpen> {
 public:
  static const ComponentType& staticType();

  void onStart() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void fire(Collider& other, const char* trigger);

  Ref<Animator> animator_;
};

}  // namespace cradle
