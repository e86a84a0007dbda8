/*
 * Works out how many screen pixels a canvas unit takes and which part of the screen the canvas
 * covers. The scale is either a fixed factor or a comparison of the uncovered screen with the
 * reference size, and the rectangle is the uncovered screen divided by that scale. Nothing is
 * cached, so each call follows the current screen and settings. Unusable settings are logged at
 * creation, while the fallback to 1 is applied on each call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/core/Log.h"
#include "engine/ui/UiFields.h"

namespace cradle {

namespace {

// A covered strip never takes more than half the screen, so the interface keeps room.
float uncoveredHeight(const Application& app) {
  const int height = app.screenHeight();
  // At height 720 a strip of 500 counts as 360, which leaves 360.
  return static_cast<float>(height - std::min(app.coveredBottom(), height / 2));
}

constexpr std::array<std::pair<std::string_view, CanvasScaleMode>, 2> kScaleModes{
    {{"constant", CanvasScaleMode::Constant},
     {"scaleWithScreen", CanvasScaleMode::ScaleWithScreen}}};
}  // namespace

constexpr std::array<std::pair<std::string_view, CanvasScreenMatch>, 2> kScreenMatches{
    {{"matchWidthOrHeight", CanvasScreenMatch::WidthOrHeight},
     {"expand", CanvasScreenMatch::Expand}}};

// A specialization must be declared before anything instantiates it, so both stand above
// staticType.
template <>
struct FieldTraits<CanvasScreenMatch> {
  static constexpr FieldKind kind = FieldKind::String;
  static std::string assign(CanvasScreenMatch& m, const FieldValue& v) {
    return assignNamed<CanvasScreenMatch>(m, v, kScreenMatches);
  }
};

template <>
struct FieldTraits<CanvasScaleMode> {
  static constexpr FieldKind kind = FieldKind::String;
  static std::string assign(CanvasScaleMode& m, const FieldValue& v) {
    return assignNamed<CanvasScaleMode>(m, v, kScaleModes);
  }
};

const ComponentType& Canvas::staticType() {
  static const ComponentType type = describe<Canvas>("Canvas")
                                        .field("scaleMode", &Canvas::scaleMode_)
                                        .field("referenceSize", &Canvas::referenceSize_)
                                        .field("match", &Canvas::match_)
                                        .field("screenMatch", &Canvas::screenMatch_)
                                        .field("scaleFactor", &Canvas::scaleFactor_)
                                        .build();
  return type;
}

void Canvas::onCreate() {
  auto fail = [&](const std::string& why) {
    context().log().error("canvas '" + object().path() + "': " + why + "; using 1 pixel per unit");
  };
  // Writing the test as !(x > 0) catches NaN as well as zero and negative values. Only the
  // settings of the chosen mode are checked.
  if (scaleMode_ == CanvasScaleMode::Constant && !(scaleFactor_ > 0))
    fail("scaleFactor must be above 0");
  if (scaleMode_ == CanvasScaleMode::ScaleWithScreen &&
      !(referenceSize_.x > 0 && referenceSize_.y > 0))
    fail("referenceSize must be above 0 in both directions");
}

float Canvas::scale() const {
  if (scaleMode_ == CanvasScaleMode::Constant) return scaleFactor_ > 0 ? scaleFactor_ : 1;
  const Application& app = context().app();
  const float height = uncoveredHeight(app);
  // Tested again here because the setters can change the size after creation, and a screen without
  // width or height would break the logarithms.
  if (!(referenceSize_.x > 0 && referenceSize_.y > 0) || app.screenWidth() <= 0 || height <= 0)
    return 1;
  // Blending in log space makes a screen twice as wide and half as high keep scale 1 at 0.5.
  const float byWidth = std::log2(static_cast<float>(app.screenWidth()) / referenceSize_.x);
  const float byHeight = std::log2(height / referenceSize_.y);
  // The smaller scale wins so both directions fit. A 1280x720 reference on a 1920x720 screen gives
  // 1.5 by width and 1 by height, so the result is 1.
  if (screenMatch_ == CanvasScreenMatch::Expand) return std::exp2(std::min(byWidth, byHeight));
  const float t = std::clamp(match_, 0.f, 1.f);
  // With the same reference, a 2560x720 screen gives logarithms 1 and 0; a match of 0.5 blends
  // them to 0.5, a scale of about 1.41.
  return std::exp2(byWidth + (byHeight - byWidth) * t);
}

UiBox Canvas::rect() const {
  const float s = scale();
  const Application& app = context().app();
  // Derived from uncoveredHeight so the half-screen limit applies here too. A 2560x1440 screen
  // with 240 covered at scale 2 gives {0, 120, 1280, 600}.
  const float covered = static_cast<float>(app.screenHeight()) - uncoveredHeight(app);
  return {0, covered / s, static_cast<float>(app.screenWidth()) / s, uncoveredHeight(app) / s};
}

}  // namespace cradle
