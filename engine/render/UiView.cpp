#include "engine/render/UiView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"

namespace cradle {

namespace {

template <class T>
const T* enabledComponent(const GameObject& object) {
  for (const auto& c : object.components())
    if (auto* t = dynamic_cast<const T*>(c.get()); t && t->enabled() && !t->destroyed()) return t;
  return nullptr;
}

void collect(const GameObject& object, std::vector<UiDraw>& out) {
  if (!object.activeInHierarchy()) return;
  if (const UiRect* rect = object.getComponent<UiRect>()) {
    const UiBox box = rect->screenRect();
    if (const Image* image = enabledComponent<Image>(object))
      out.push_back(UiDraw::filled(box, image->color(), image->sprite()));
    if (const Slider* slider = enabledComponent<Slider>(object)) {
      const float span = slider->maxValue() - slider->minValue();
      const float share = span > 0 ? (slider->value() - slider->minValue()) / span : 0;
      out.push_back(UiDraw::filled({box.x, box.y, box.w * share, box.h}, kSliderFill));
    }
    if (const Text* text = enabledComponent<Text>(object); text && !text->text().empty()) {
      const Canvas* canvas = rect->canvas();
      const float scale = canvas ? canvas->scale() : 1;
      const int pixels = std::max(1, static_cast<int>(std::lround(text->fontSize() * scale)));
      out.push_back(UiDraw::label(box, text->color(), text->text(), pixels, text->alignment()));
    }
  }
  for (const auto& child : object.children())
    collect(*child, out);
}

}  // namespace

std::vector<UiDraw> collectUi(World& world) {
  std::vector<UiDraw> out;
  for (const auto& root : world.roots())
    collect(*root, out);
  return out;
}

UiBox placeText(const UiBox& box, int width, int height, TextAlignment alignment) {
  const int column = static_cast<int>(alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
  const float y = row == 0 ? box.y + box.h - h : row == 1 ? box.y + (box.h - h) / 2 : box.y;
  return {std::round(x), std::round(y), w, h};
}

}  // namespace cradle
