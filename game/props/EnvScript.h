#pragma once
// Switches the environment (and, when set, the mother and one more object) on when the
// scene starts.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class EnvScript final : public Script<EnvScript> {
 public:
  static const ComponentType& staticType();

  void onStart() override;

 private:
  ObjectRef env_;
  ObjectRef Player_;
  ObjectRef obj1_;
};

}  // namespace cradle
