/*
 * Passes the mother's entry into the finish trigger on to UIManage as the completion of the level.
 * Contacts count only while canFinish is set, which GameManager does during set-up for levels
 * whose row arms the finish.
 */
#include "game/runtime/FinishPointScript.h"

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/runtime/GameManager.h"
#include "game/runtime/UIManage.h"

namespace cradle {

const ComponentType& FinishPointScript::staticType() {
  static const ComponentType type = describe<FinishPointScript>("FinishPointScript")
                                        .field("gamemanager", &FinishPointScript::gamemanager)
                                        .field("uiManage", &FinishPointScript::uiManage)
                                        .field("canFinish", &FinishPointScript::canFinish)
                                        .build();
  return type;
}

void FinishPointScript::onTriggerEnter(Collider& other) {
  if (!canFinish || !other.object().compareTag(tag::kPlayer)) return;
  UIManage* ui = uiManage.get();
  if (!ui) ui = UIManage::instance(context());
  if (!ui) {
    context().log().warning("FinishPointScript: no UIManage to complete the level");
    return;
  }
  ui->Complete();
  // Switched off so that walking in again does not complete the level twice; without a UIManage
  // the trigger stays active.
  object().setActive(false);
}

}  // namespace cradle
