#pragma once
// A light: directional (shines along its object's forward axis from infinitely far) or
// point (from its object's position, fading out at `range`). Data only, like MeshRenderer.

#include "engine/core/Component.h"
#include "engine/render/RenderFields.h"

namespace cradle {

class Light final : public Script<Light> {
 public:
  static const ComponentType& staticType();

  LightType lightType() const { return type_; }
  const Color& color() const { return color_; }
  float intensity() const { return intensity_; }
  float range() const { return range_; }  // world units; point lights only

 private:
  LightType type_ = LightType::Directional;
  Color color_;
  float intensity_ = 1;
  float range_ = 10;
};

}  // namespace cradle
