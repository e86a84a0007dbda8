/*
 * Resolves a rectangle by recursion up the object tree: the nearest ancestor with a canvas or a
 * rectangle supplies the parent box, and each rectangle is placed in it on the way back. Boxes
 * stay in canvas units with the canvas's scale carried beside them, and screenRect multiplies the
 * two. No result is kept here, so each query walks the ancestors again.
 */
#include "engine/ui/UiRect.h"

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFields.h"

namespace cradle {

namespace {

// A rectangle in canvas units and the pixels per unit of its canvas.
struct Placement {
  UiBox box;
  float scale = 1;
};

// An object carrying a canvas is the whole canvas, whatever rectangle it also has.
Placement placementOf(const GameObject* object, Context& context) {
  for (; object; object = object->parent()) {
    if (const Canvas* canvas = object->getComponent<Canvas>())
      return {canvas->rect(), canvas->scale()};
    if (const UiRect* rect = object->getComponent<UiRect>()) {
      Placement parent = placementOf(object->parent(), context);
      return {rect->placeIn(parent.box), parent.scale};
    }
  }
  const Application& app = context.app();
  return {{0, 0, static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())}, 1};
}

}  // namespace

const ComponentType& UiRect::staticType() {
  static const ComponentType type = describe<UiRect>("UiRect")
                                        .field("anchorMin", &UiRect::anchorMin_)
                                        .field("anchorMax", &UiRect::anchorMax_)
                                        .field("pivot", &UiRect::pivot_)
                                        .field("position", &UiRect::position_)
                                        .field("size", &UiRect::size_)
                                        .build();
  return type;
}

UiBox UiRect::placeIn(const UiBox& parent) const {
  const float left = parent.x + anchorMin_.x * parent.w;
  const float bottom = parent.y + anchorMin_.y * parent.h;
  const float spanW = (anchorMax_.x - anchorMin_.x) * parent.w;
  const float spanH = (anchorMax_.y - anchorMin_.y) * parent.h;
  const float w = spanW + size_.x, h = spanH + size_.y;
  // The pivot weighs both the anchor span and the final size. With a parent 800 wide at x 0,
  // anchors 0 and 1, pivot 0.5, position 0 and size -20, the width is 780 and the left edge 0 +
  // 400 + 0 - 390 = 10, a margin of 10 on both sides.
  return {left + pivot_.x * spanW + position_.x - pivot_.x * w,
          bottom + pivot_.y * spanH + position_.y - pivot_.y * h, w, h};
}

UiBox UiRect::canvasRect() const {
  return placementOf(&object(), context()).box;
}

UiBox UiRect::screenRect() const {
  Placement p = placementOf(&object(), context());
  return p.box.scaled(p.scale);
}

Canvas* UiRect::canvas() const {
  // Starts at the object itself, so a canvas on the same object counts.
  for (const GameObject* o = &object(); o; o = o->parent())
    if (Canvas* c = o->getComponent<Canvas>()) return c;
  return nullptr;
}

}  // namespace cradle
