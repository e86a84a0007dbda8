/*
 * Slides a texture sideways by an offset computed from the game clock.
 */
#include "game/props/Dispanser.h"

#include "engine/context/Context.h"
#include "engine/render/MeshRenderer.h"

namespace cradle {

const ComponentType& Dispanser::staticType() {
  static const ComponentType type =
      describe<Dispanser>("Dispanser").field("scrollSpeed", &Dispanser::scrollSpeed_).build();
  return type;
}

void Dispanser::onStart() {
  rend_ = object().getComponent<MeshRenderer>();
}

void Dispanser::update() {
  // Computed from total time, not added up per frame: at speed 0.5, game time 10 gives offset 5.
  if (MeshRenderer* renderer = rend_.get())
    renderer->setTextureOffset(static_cast<float>(context().clock().gameTime()) * scrollSpeed_, 0);
}

}  // namespace cradle
