#pragma once
// The rectangle text the host receives for an interface element: "x;y;w;h" in screen pixels,
// x and y being the element's top-left corner measured from the screen's left and top edges,
// w and h its own size scaled by screen pixels per root-canvas unit.

#include <string>

#include "engine/ui/UiGeometry.h"

namespace cradle {

class UiRect;

// canvasSize: the root canvas's width and height in canvas units (both above 0).
std::string selfAdRectText(const UiRect& element, UiVec2 canvasSize, int screenWidth,
                           int screenHeight);

// A number as the host expects it: shortest round-trip decimal, a whole number without a
// decimal point ("200", "12.5").
std::string selfAdDecimal(float value);

}  // namespace cradle
