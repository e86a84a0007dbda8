#pragma once
// A perspective camera. The windowed client draws through the main camera; scripts cast
// rays from a camera through a screen point.

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace cradle {

class ComponentType;

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

class Camera final : public Script<Camera> {
 public:
  static const ComponentType& staticType();

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  float nearPlane() const { return near_; }
  float farPlane() const { return far_; }
  bool isMain() const { return main_; }

  // Screen pixels from the bottom-left corner of a screen of the given size.
  Ray screenPointToRay(float x, float y, int screenWidth, int screenHeight) const;

 private:
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  bool main_ = false;
};

}  // namespace cradle
