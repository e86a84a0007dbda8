/*
 * Hides the linked object through the shared setShown helper on enable; nothing here shows it
 * again, so disabling this object leaves the other hidden.
 */
#include "game/props/ObjectFalseOnActive.h"

#include "game/props/HandRefill.h"

namespace cradle {

const ComponentType& ObjectFalseOnActive::staticType() {
  static const ComponentType type = describe<ObjectFalseOnActive>("ObjectFalseOnActive")
                                        .field("obj", &ObjectFalseOnActive::obj_)
                                        .build();
  return type;
}

void ObjectFalseOnActive::onEnable() {
  props::setShown(obj_.get(), false);
}

}  // namespace cradle
