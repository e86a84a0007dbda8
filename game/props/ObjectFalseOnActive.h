#pragma once
// Hides another object whenever its own object is enabled.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class ObjectFalseOnActive final : public Script<ObjectFalseOnActive> {
 public:
  static const ComponentType& staticType();

  void onEnable() override;

 private:
  ObjectRef obj_;
};

}  // namespace cradle
