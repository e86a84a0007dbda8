/*
 * Starts from an opaque white picture and lowers the alpha of pixels near the corners by their
 * signed distance from the rounded edge.
 */
#include "engine/render/RoundedMask.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace cradle {

std::vector<std::uint8_t> roundedMask(const MaskKey& key) {
  if (key.width <= 0 || key.height <= 0) return {};
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(key.width) * key.height * 4, 255);
  const float halfW = key.width * 0.5f, halfH = key.height * 0.5f;
  // The radius is cut to half the shorter side in whole pixels, so a side of 7 allows at most 3.
  // The early return keeps the upper bound from falling below 0, which clamp requires.
  const float r =
      static_cast<float>(std::clamp(key.radius, 0, std::min(key.width, key.height) / 2));
  // Only the corners' squares hold pixels outside; the rest stays opaque.
  const int corner = static_cast<int>(std::ceil(r)) + 1;
  auto shade = [&](int x, int y) {
    // Signed distance of the pixel's centre from the rounded box's edge.
    const float qx = std::abs(x + 0.5f - halfW) - (halfW - r);
    const float qy = std::abs(y + 0.5f - halfH) - (halfH - r);
    const float d =
        std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
    // A pixel centre on the edge (d = 0) gets 0.5, alpha 128; half a pixel inside gives 255, half
    // a pixel outside 0.
    const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
    rgba[(static_cast<std::size_t>(y) * key.width + x) * 4 + 3] =
        static_cast<std::uint8_t>(std::lround(255 * coverage));
  };
  for (int y = 0; y < key.height; ++y) {
    const bool cornerRow = y < corner || y >= key.height - corner;
    for (int x = 0; x < key.width; ++x)
      if (cornerRow && (x < corner || x >= key.width - corner)) shade(x, y);
  }
  return rgba;
}

}  // namespace cradle
