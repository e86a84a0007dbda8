#pragma once
// A rounded box as a picture: white, with the share of each pixel inside the box in its
// alpha (a one-pixel soft edge). Drawn as a plain texture times the box's colour, it lets a
// software rasteriser fill the box as it fills any picture instead of running a shader on
// every pixel, and it looks the same as the shader's box.

#include <compare>
#include <cstdint>
#include <vector>

namespace cradle {

struct MaskKey {
  int width = 0, height = 0;  // pixels
  int radius = 0;             // pixels, at most half the shorter side
  auto operator<=>(const MaskKey&) const = default;
};

// RGBA rows of `key.width` pixels; nothing for an empty box.
std::vector<std::uint8_t> roundedMask(const MaskKey& key);

}  // namespace cradle
