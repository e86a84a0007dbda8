#include "game/character/CameraRotator.h"

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace cradle {

const ComponentType& CameraRotator::staticType() {
  using C = CameraRotator;
  static const ComponentType type = describe<C>("CameraRotator")
                                        .field("speedH", &C::speedH_)
                                        .field("speedV", &C::speedV_)
                                        .field("yaw", &C::yaw_)
                                        .field("pitch", &C::pitch_)
                                        .build();
  return type;
}

void CameraRotator::update() {
  const Input& input = context().input();
  yaw_ += speedH_ * input.axis(InputAxis::MouseX);
  if (pitch_ >= -kPitchLimit && pitch_ <= kPitchLimit)
    pitch_ -= speedV_ * input.axis(InputAxis::MouseY);
  object().transform().setEulerAngles({pitch_, yaw_, 0});
  // Put back only after the angles were applied, so an overshoot shows for one frame and the
  // vertical axis works again from the next.
  if (pitch_ >= kPitchLimit) pitch_ = kPitchHold;
  if (pitch_ <= -kPitchLimit) pitch_ = -kPitchHold;
}

}  // namespace cradle
