#pragma once
// Swaps the tray for the juice tray when the mother walks in.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class TriggerScript final : public Script<TriggerScript> {
 public:
  static const ComponentType& staticType();

  void onTriggerEnter(Collider& other) override;

  ObjectRef JuiceTray;
  ObjectRef Tray;
};

}  // namespace cradle
