/*
 * Activates up to three referenced objects once at start, with the first one as a condition for
 * the rest.
 */
#include "game/props/EnvScript.h"

#include "engine/context/Context.h"
#include "game/props/HandRefill.h"

namespace cradle {

const ComponentType& EnvScript::staticType() {
  static const ComponentType type = describe<EnvScript>("EnvScript")
                                        .field("env", &EnvScript::env_)
                                        .field("Player", &EnvScript::Player_)
                                        .field("obj1", &EnvScript::obj1_)
                                        .build();
  return type;
}

void EnvScript::onStart() {
  GameObject* environment = env_.get();
  // A missing env ends the start here, so Player and obj1 are left as they are. Those two may be
  // unset, because setShown ignores null.
  if (!environment) {
    context().log().error("EnvScript on '" + object().path() + "' has no env to switch on");
    return;
  }
  environment->setActive(true);
  props::setShown(Player_.get(), true);
  props::setShown(obj1_.get(), true);
}

}  // namespace cradle
