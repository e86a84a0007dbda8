#pragma once
// Hides, when its scene starts, the pick points that the stored level does not use.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class Context;

class DestroyPickupPoints final : public Script<DestroyPickupPoints> {
 public:
  static const ComponentType& staticType();
  // The one whose scene started last, or null.
  static DestroyPickupPoints* instance(Context& context);

  void onStart() override;

  std::vector<ObjectRef> pickPOints;
};

// Process-wide home of the single instance.
struct DestroyPickupPointsInstance {
  Ref<DestroyPickupPoints> instance;
};

}  // namespace cradle
