#pragma once
// A decoded picture in memory. Textures are shared and immutable once made, so an image
// widget, a sprite and the renderer can all hold the same one without copying.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cradle {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // RGBA8, rows from the top, width * height * 4 bytes

  // The RGBA value at column x, row y from the top; the caller keeps x and y in range.
  std::array<std::uint8_t, 4> pixel(int x, int y) const {
    const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                    4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }
};

using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace cradle
