/*
 * Applies one flag, set in the scene data, to a list of objects at creation.
 */
#include "game/props/SwitchOnOff.h"

namespace cradle {

const ComponentType& SwitchOnOff::staticType() {
  static const ComponentType type = describe<SwitchOnOff>("SwitchOnOff")
                                        .field("SwitchOn", &SwitchOnOff::SwitchOn_)
                                        .field("objects", &SwitchOnOff::objects_)
                                        .build();
  return type;
}

void SwitchOnOff::onCreate() {
  // Empty references are skipped, so one absent target does not keep the rest from being set.
  for (const ObjectRef& target : objects_)
    if (GameObject* o = target.get()) o->setActive(SwitchOn_);
}

}  // namespace cradle
