#pragma once
// Scrolls the texture of its object's renderer along the second texture axis with game time.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class MeshRenderer;

class offsetScript final : public Script<offsetScript> {
 public:
  static const ComponentType& staticType();

  void onStart() override;
  void update() override;

 private:
  float scrollSpeed_ = -1.5f;
  Ref<MeshRenderer> rend_;
};

}  // namespace cradle
