#pragma once
// The level's tap handler: a pointer press or a new touch casts a ray from `cam` through
// the screen point, and a hit on an instruction marker (tag "ImageBtn") calls the marker's
// InstructionButton. The in-level interface disables it while a panel covers the level.
// Each marker hit is traced as "tap" {object}.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class Camera;

class TouchObject final : public Script<TouchObject> {
 public:
  static const ComponentType& staticType();

  void update() override;

  Ref<Camera> cam;

 private:
  // The marker hit by a ray through (x, y), or null.
  GameObject* markerAt(float x, float y);
  void tapMarker(GameObject& marker);
};

}  // namespace cradle
