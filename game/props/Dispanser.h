#pragma once
// Scrolls the texture of the dispenser's milk stream with game time.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class MeshRenderer;

class Dispanser final : public Script<Dispanser> {
 public:
  static const ComponentType& staticType();

  void onStart() override;
  void update() override;

 private:
  float scrollSpeed_ = 0.5f;
  Ref<MeshRenderer> rend_;
};

}  // namespace cradle
