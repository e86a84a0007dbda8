#pragma once
// Sets a group of objects on or off once, when its own object is created (level roots and
// gates use it to show what the level needs).

#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class SwitchOnOff final : public Script<SwitchOnOff> {
 public:
  static const ComponentType& staticType();

  void onCreate() override;

 private:
  bool SwitchOn_ = false;
  std::vector<ObjectRef> objects_;
};

}  // namespace cradle
