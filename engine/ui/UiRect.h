#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle: the nearest
// ancestor with a rectangle or a canvas (plain objects in between, such as panels, pass their
// parent's rectangle through). Anchors are fractions of the parent rectangle; when both
// anchors meet, `size` is the size, otherwise it is added to the span between them. The
// pivot is the point of this rectangle (fractions of its size) that `position` places,
// measured from the anchor point at the same fractions.

#include "engine/core/Component.h"
#include "engine/ui/UiGeometry.h"

namespace cradle {

class Canvas;
class ComponentType;

class UiRect final : public Script<UiRect> {
 public:
  static const ComponentType& staticType();

  UiVec2 anchorMin() const { return anchorMin_; }
  UiVec2 anchorMax() const { return anchorMax_; }
  UiVec2 pivot() const { return pivot_; }
  UiVec2 position() const { return position_; }
  UiVec2 size() const { return size_; }
  void setAnchors(UiVec2 min, UiVec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  void setPivot(UiVec2 pivot) { pivot_ = pivot; }
  void setPosition(UiVec2 position) { position_ = position; }
  void setSize(UiVec2 size) { size_ = size; }

  // This rectangle inside a parent rectangle given in the same units.
  UiBox placeIn(const UiBox& parent) const;
  // In canvas units, from the canvas's bottom-left corner.
  UiBox canvasRect() const;
  // In screen pixels, from the screen's bottom-left corner.
  UiBox screenRect() const;
  bool contains(UiVec2 screenPoint) const { return screenRect().contains(screenPoint); }
  // The canvas this rectangle is laid out on; nullptr when none is above it, and then the
  // screen itself is the parent, one unit per pixel.
  Canvas* canvas() const;

 private:
  UiVec2 anchorMin_{0.5f, 0.5f};
  UiVec2 anchorMax_{0.5f, 0.5f};
  UiVec2 pivot_{0.5f, 0.5f};
  UiVec2 position_;
  UiVec2 size_{100, 100};
};

}  // namespace cradle
