/*
 * Looks the field up by name on the first call and reuses it; if it is not registered, nothing
 * happens.
 */
#include "game/character/CameraFieldOfView.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldValue.h"
#include "engine/render/Camera.h"

namespace cradle {

void setFieldOfView(Camera& camera, float degrees) {
  static const FieldInfo* const field = Camera::staticType().field("fieldOfView");
  if (field) field->assign(camera, FieldValue{static_cast<double>(degrees)});
}

}  // namespace cradle
