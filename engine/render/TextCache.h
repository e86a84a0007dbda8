#pragma once
// Rendered texts kept between frames, so a text is rasterised once and not every frame.
// An entry is one text at one pixel size wrapped at one width and aligned one way; its colour is
// applied when it is drawn, so recolouring costs nothing.

#include <compare>
#include <string>

#include "engine/render/PictureCache.h"

namespace cradle {

struct TextKey {
  std::string text;
  int pixelSize = 0;
  int wrapWidth = 0;  // pixels; 0 = one line
  int lineAlign = 0;  // wrapped lines: 0 left, 1 centred, 2 right
  auto operator<=>(const TextKey&) const = default;
};

using TextImage = CachedPicture;
using TextCache = PictureCache<TextKey>;

}  // namespace cradle
