#pragma once
// The root of an interface: it covers the screen (above any covered bottom strip, see
// Application) and sets how many screen pixels one canvas unit takes. Layouts are written
// for a reference size in canvas units. With "scaleWithScreen" the canvas follows the
// screen's width, height or a blend of both ("match" 0 = width, 1 = height), or, with
// "screenMatch" "expand", grows until the reference size just fits the screen both ways,
// so a layout of the reference size stays whole at any aspect ratio. With "constant" one
// unit is always "scaleFactor" pixels.

#include "engine/core/Component.h"
#include "engine/ui/UiGeometry.h"

namespace cradle {

class ComponentType;

enum class CanvasScaleMode { Constant, ScaleWithScreen };
enum class CanvasScreenMatch { WidthOrHeight, Expand };

class Canvas final : public Script<Canvas> {
 public:
  static const ComponentType& staticType();

  // Screen pixels per canvas unit at the current screen size.
  float scale() const;
  // The uncovered screen in canvas units, from the screen's bottom-left corner.
  UiBox rect() const;

  CanvasScaleMode scaleMode() const { return scaleMode_; }
  UiVec2 referenceSize() const { return referenceSize_; }
  float match() const { return match_; }
  CanvasScreenMatch screenMatch() const { return screenMatch_; }
  void setScreenMatch(CanvasScreenMatch match) { screenMatch_ = match; }
  float scaleFactor() const { return scaleFactor_; }
  void setScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
  void setReferenceSize(UiVec2 size) { referenceSize_ = size; }
  void setMatch(float match) { match_ = match; }
  void setScaleFactor(float factor) { scaleFactor_ = factor; }

  void onCreate() override;

 private:
  CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreen;
  UiVec2 referenceSize_{1280, 720};
  float match_ = 0;
  CanvasScreenMatch screenMatch_ = CanvasScreenMatch::WidthOrHeight;
  float scaleFactor_ = 1;
};

}  // namespace cradle
