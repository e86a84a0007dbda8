#pragma once
// The wall painting: a brush (tag "brush") touching its trigger volume repaints it 2 s later
// in the finished look and ends the level; every contact does so on its own.

#include <string>

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"
#include "engine/render/RenderFields.h"

namespace cradle {

class MeshRenderer;

class painting final : public Script<painting> {
 public:
  static const ComponentType& staticType();

  void onStart() override;
  void onTriggerEnter(Collider& other) override;

  void changeColor();

 private:
  // The finished look: colour and texture (empty: the colour alone).
  Color materal_;
  std::string materalTexture_;
  Ref<MeshRenderer> rend_;
};

}  // namespace cradle
