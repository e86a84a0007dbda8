/*
 * Converts an element's box to the host's top-left pixel rectangle and writes its numbers as text.
 */
#include "game/ads/SelfAdRect.h"

#include <charconv>

#include "engine/ui/UiRect.h"

namespace cradle {

std::string selfAdDecimal(float value) {
  if (value == 0) value = 0;  // no "-0"
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string selfAdRectText(const UiRect& element, UiVec2 canvasSize, int screenWidth,
                           int screenHeight) {
  const UiBox onScreen = element.screenRect();
  const UiBox own = element.canvasRect();
  const float x = onScreen.x;
  // The screen box is measured from the bottom, so its top edge is flipped: height 1080, y 100 and
  // h 80 give 900.
  const float y = static_cast<float>(screenHeight) - (onScreen.y + onScreen.h);
  // Screen width 1920 over canvas width 960 turns 100 units into 200 pixels.
  const float w = static_cast<float>(screenWidth) / canvasSize.x * own.w;
  const float h = static_cast<float>(screenHeight) / canvasSize.y * own.h;
  return selfAdDecimal(x) + ";" + selfAdDecimal(y) + ";" + selfAdDecimal(w) + ";" +
         selfAdDecimal(h);
}

}  // namespace cradle
