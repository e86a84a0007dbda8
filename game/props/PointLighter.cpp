#include "game/props/PointLighter.h"

#include "engine/core/GameObject.h"

namespace cradle {

const ComponentType& PointLighter::staticType() {
  static const ComponentType type = describe<PointLighter>("PointLighter")
                                        .field("isTrue", &PointLighter::isTrue_)
                                        .op("ONOFF", &PointLighter::ONOFF)
                                        .build();
  return type;
}

void PointLighter::onEnable() {
  // Showing itself again is part of the blink; only an enable from outside restarts it, and
  // a restart replaces the running call so one light keeps one cadence.
  if (blinking_) return;
  isTrue_ = true;
  cancelInvoke("ONOFF");
  invokeRepeating("ONOFF", kPeriod, kPeriod);
}

void PointLighter::ONOFF() {
  blinking_ = true;
  object().setActive(isTrue_);
  blinking_ = false;
  isTrue_ = !isTrue_;
}

}  // namespace cradle
