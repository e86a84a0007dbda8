#pragma once
// A sprite that always faces the viewer: its rotation follows the main camera's every frame.

#include "engine/core/CachedLookup.h"
#include "engine/core/Describe.h"

namespace cradle {

class Camera;

class BillBoard final : public Script<BillBoard> {
 public:
  static const ComponentType& staticType();

  void lateUpdate() override;

 private:
  CachedLookup<Camera> camera_;
};

}  // namespace cradle
