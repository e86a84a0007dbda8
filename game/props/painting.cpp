/*
 * Turns a brush contact into a delayed repaint. onStart takes the renderer from the painting's own
 * object and enables it; onTriggerEnter filters by the brush tag and schedules changeColor, which
 * applies the finished look and then reports completion to UIManage.
 */
#include "game/props/painting.h"

#include "engine/context/Context.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tags.h"
#include "game/runtime/UIManage.h"

namespace cradle {

namespace {

constexpr double kDries = 2;

}  // namespace

const ComponentType& painting::staticType() {
  static const ComponentType type = describe<painting>("painting")
                                        .field("materal", &painting::materal_)
                                        .field("materalTexture", &painting::materalTexture_)
                                        .field("rend", &painting::rend_)
                                        .op("changeColor", &painting::changeColor)
                                        .build();
  return type;
}

void painting::onStart() {
  // The lookup overrides any renderer set in the scene data, so the component must sit on this
  // same object.
  rend_ = object().getComponent<MeshRenderer>();
  if (MeshRenderer* renderer = rend_.get())
    renderer->setEnabled(true);
  else
    context().log().error("painting on '" + object().path() + "' has no MeshRenderer");
}

void painting::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag(tag::kBrush)) return;
  context().log().info("change the color");
  // Each contact dries and completes on its own; the completion flow unlocks only once.
  invoke("changeColor", kDries);
}

void painting::changeColor() {
  // The repaint is optional: without a renderer the look stays as it is, but the completion below
  // still goes ahead.
  if (MeshRenderer* renderer = rend_.get()) {
    renderer->setColor(materal_);
    renderer->setTexture(materalTexture_);
  }
  UIManage* ui = UIManage::instance(context());
  // Without a UIManage the painting keeps its new look, and the error is logged instead of
  // completing the level.
  if (!ui) {
    context().log().error("painting on '" + object().path() + "': there is no UIManage");
    return;
  }
  ui->Complete();
}

}  // namespace cradle
