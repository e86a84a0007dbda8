#pragma once
// What the interface part of a frame shows, in drawing order (scene order, children after
// their parent, so later items cover earlier ones), in screen pixels from the bottom-left:
// enabled images as tinted boxes, sliders as their filled share, texts with their size
// scaled by their canvas. Only objects active in the hierarchy with a rectangle take part.
//
// The look: plain boxes (no sprite) have rounded corners, except those that reach across
// the whole screen (a dimming backdrop); a button stands on a soft shadow, and while the
// pointer holds it down it sinks onto its shadow, darker, with everything on it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"

namespace cradle {

class GameObject;
class World;

enum class UiDrawKind { Box, Text };

struct UiDraw {
  UiDrawKind kind = UiDrawKind::Box;
  UiBox box;  // screen pixels
  Rgba color;
  Sprite sprite;      // boxes; empty: the colour alone
  std::string text;   // texts
  int pixelSize = 0;  // texts: the font size in screen pixels
  TextAlignment alignment = TextAlignment::UpperLeft;
  float cornerRadius = 0;  // boxes: screen pixels

  static UiDraw filled(UiBox box, Rgba color, Sprite sprite = {}) {
    UiDraw d;
    d.box = box;
    d.color = color;
    d.sprite = std::move(sprite);
    return d;
  }
  static UiDraw label(UiBox box, Rgba color, std::string text, int pixelSize,
                      TextAlignment alignment) {
    UiDraw d;
    d.kind = UiDrawKind::Text;
    d.box = box;
    d.color = color;
    d.text = std::move(text);
    d.pixelSize = pixelSize;
    d.alignment = alignment;
    return d;
  }
};

// The colour of a slider's filled share, drawn over the slider's own image.
inline constexpr Rgba kSliderFill{0.4f, 0.82f, 0.45f, 1};
// A plain box's corner radius in canvas units (scaled with the canvas), at most a third of
// its shorter side; how far a button's shadow falls and how far a pressed button sinks.
inline constexpr float kCornerRadius = 18;
inline constexpr float kButtonDepth = 5;

// Gathers a world's interface frame after frame. The objects that hold the interface (the
// first ones with a rectangle on each branch of the tree) are found again only when the
// world's tree version changes, so the house is not walked every frame.
class UiCollector {
 public:
  // This frame's items; the list is the collector's own and is made again by the next call.
  std::vector<UiDraw>& collect(World& world);

 private:
  const World* world_ = nullptr;
  std::uint64_t version_ = 0;  // of world_'s tree when its interface roots were found
  std::vector<const GameObject*> roots_;
  std::vector<UiDraw> items_;
};

// Where a text image of the given size sits inside its box, rounded to whole pixels so the
// glyphs stay sharp. Text larger than the box overflows it evenly about the alignment.
UiBox placeText(const UiBox& box, int width, int height, TextAlignment alignment);

}  // namespace cradle
