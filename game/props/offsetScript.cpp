/*
 * Finds the object's renderer at start and sets its texture offset from the game clock on each
 * update.
 */
#include "game/props/offsetScript.h"

#include "engine/context/Context.h"
#include "engine/render/MeshRenderer.h"

namespace cradle {

const ComponentType& offsetScript::staticType() {
  static const ComponentType type = describe<offsetScript>("offsetScript")
                                        .field("scrollSpeed", &offsetScript::scrollSpeed_)
                                        .field("rend", &offsetScript::rend_)
                                        .build();
  return type;
}

void offsetScript::onStart() {
  // Replaces whatever the scene data put in rend. If there is no renderer, the error is logged
  // once and update does nothing.
  rend_ = object().getComponent<MeshRenderer>();
  if (!rend_)
    context().log().error("offsetScript on '" + object().path() + "' has no MeshRenderer");
}

void offsetScript::update() {
  // Worked out from total game time, not added up per frame, so frame rate does not change the
  // speed: at -1.5 the offset is -3 after 2 s.
  if (MeshRenderer* renderer = rend_.get())
    renderer->setTextureOffset(0, static_cast<float>(context().clock().gameTime()) * scrollSpeed_);
}

}  // namespace cradle
