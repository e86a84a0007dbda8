#pragma once
// A sprite that always faces the viewer: its rotation follows the main camera's every frame.

#include "engine/core/Describe.h"

namespace cradle {

class BillBoard final : public Script<BillBoard> {
 public:
  static const ComponentType& staticType();

  void lateUpdate() override;
};

}  // namespace cradle
