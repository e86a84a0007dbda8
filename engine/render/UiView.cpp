/*
 * Flattens a world's interface into a list of boxes and texts whose order is the painting order.
 * UiCollector::collect() finds the topmost rectangles again when the tree changes, then has
 * gather() walk down from them each frame. gather() appends an object's shadow, image, slider fill
 * and text before going on to its children. The pressed button and the screen size are looked up
 * once per frame and shared through Collecting, while the sinking offset is handed down from
 * parent to child.
 */
#include "engine/render/UiView.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace cradle {

namespace {

// Passes over disabled and destroyed components, so an enabled one of the same type later in the
// list is still found.
template <class T>
const T* enabledComponent(const GameObject& object) {
  for (const auto& c : object.components())
    if (auto* t = componentAs<T>(c.get()); t && t->enabled() && !t->destroyed()) return t;
  return nullptr;
}

struct Collecting {
  std::vector<UiDraw>& out;
  const Button* pressed;  // the button the pointer holds down, if any
  float screenW, screenH;
};

// Spanning the screen in one direction is enough to count as a backdrop, with half a pixel allowed
// for rounding. At scale 2 a box of 60 by 90 gets min(36, 20) = 20 pixels.
float cornerRadius(const UiBox& box, float scale, const Collecting& c) {
  const bool backdrop = box.w >= c.screenW - 0.5f || box.h >= c.screenH - 0.5f;
  return backdrop ? 0 : std::min(kCornerRadius * scale, std::min(box.w, box.h) / 3);
}

// `sink`: how far a pressed button above moves this object down.
void gather(const GameObject& object, Collecting& c, float sink) {
  if (!object.activeInHierarchy()) return;
  if (const UiRect* rect = object.getComponent<UiRect>()) {
    const Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->scale() : 1;
    UiBox box = rect->screenRect();
    const Button* button = enabledComponent<Button>(object);
    // The button is tested first because c.pressed is null while nothing is held, and null would
    // otherwise match each object without a button.
    const bool pressed = button && button == c.pressed;
    // Whole pixels keep the shifted boxes and texts in step: at scale 1.5, 7.5 becomes 8.
    const float depth = std::round(kButtonDepth * scale);
    // sink is this call's own copy, so the added depth reaches the button's children but not its
    // siblings. Screen y grows upwards, hence the subtraction below.
    if (pressed) sink += depth;
    box.y -= sink;
    if (const Image* image = enabledComponent<Image>(object)) {
      const Rgba color = image->color();
      const bool plain = image->sprite().empty();
      const float radius = plain ? cornerRadius(box, scale, c) : 0;
      if (button && plain && !pressed) {
        // Goes into the list before the button's face, so the face covers it. It lies exactly
        // where the box comes to rest when pressed, which is why a pressed button has none.
        UiDraw shadow = UiDraw::filled({box.x, box.y - depth, box.w, box.h},
                                       {0.25f, 0.15f, 0.1f, 0.3f * color.a});
        shadow.cornerRadius = radius;
        c.out.push_back(shadow);
      }
      UiDraw draw = UiDraw::filled(
          box, pressed ? Rgba{color.r * 0.82f, color.g * 0.82f, color.b * 0.82f, color.a} : color,
          image->sprite());
      draw.cornerRadius = radius;
      c.out.push_back(draw);
    }
    if (const Slider* slider = enabledComponent<Slider>(object)) {
      const float span = slider->maxValue() - slider->minValue();
      // A slider whose range is empty or reversed shows no fill instead of dividing by zero.
      const float share = span > 0 ? (slider->value() - slider->minValue()) / span : 0;
      UiDraw fill = UiDraw::filled({box.x, box.y, box.w * share, box.h}, kSliderFill);
      // Taken from the whole slider's box, so the radius does not change as the fill grows or
      // shrinks.
      fill.cornerRadius = cornerRadius(box, scale, c);
      c.out.push_back(fill);
    }
    if (const Text* text = enabledComponent<Text>(object); text && !text->text().empty()) {
      // Tiny canvas scales could round the size down to 0, so at least one pixel is kept.
      const int pixels = std::max(1, static_cast<int>(std::lround(text->fontSize() * scale)));
      c.out.push_back(UiDraw::label(box, text->color(), text->text(), pixels, text->alignment()));
    }
  }
  for (const auto& child : object.children())
    gather(*child, c, sink);
}

// Above the first rectangle of a branch nothing is drawn and no pressed button sinks
// anything, so collecting from these gives what collecting from the tree's roots gives.
void findInterfaceRoots(const GameObject& object, std::vector<const GameObject*>& roots) {
  // The search ends at the first rectangle because gather() goes on from there; listing nested
  // ones as well would draw them twice. Inactive objects are listed too, since gather() checks
  // that each frame.
  if (object.getComponent<UiRect>()) {
    roots.push_back(&object);
    return;
  }
  for (const auto& child : object.children())
    findInterfaceRoots(*child, roots);
}

}  // namespace

std::vector<UiDraw>& UiCollector::collect(World& world) {
  if (&world != world_ || world.treeVersion() != version_) {
    world_ = &world;
    version_ = world.treeVersion();
    roots_.clear();
    for (const auto& root : world.roots())
      findInterfaceRoots(*root, roots_);
  }
  items_.clear();
  Context& context = world.context();
  const Input& input = context.input();
  const Vec3 pointer = input.pointerPosition();
  Collecting c{items_,
               input.pointerButton(0) ? context.ui().buttonAt(pointer.x, pointer.y) : nullptr,
               static_cast<float>(context.app().screenWidth()),
               static_cast<float>(context.app().screenHeight())};
  for (const GameObject* root : roots_)
    gather(*root, c, 0);
  return items_;
}

UiBox placeText(const UiBox& box, int width, int height, TextAlignment alignment) {
  // The alignments count row by row in threes: value 5 is column 2, row 1, the right of the middle
  // row.
  const int column = static_cast<int>(alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // A text wider than its box gives a negative remainder: 120 pixels centred in a box of 100 at x
  // = 10 start at 0 and stick out 10 on either side.
  const float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
  // y is the lower edge and grows upwards, so the upper row adds the box's height and takes off
  // the text's.
  const float y = row == 0 ? box.y + box.h - h : row == 1 ? box.y + (box.h - h) / 2 : box.y;
  return {std::round(x), std::round(y), w, h};
}

}  // namespace cradle
