#pragma once
// Plain values of interface layout: 2D points and sizes, axis-aligned boxes with the origin
// at the bottom-left (y grows upwards, as screen points arrive), and colours.

namespace cradle {

struct UiVec2 {
  float x = 0, y = 0;
  constexpr bool operator==(const UiVec2&) const = default;
};

struct UiBox {
  float x = 0, y = 0;  // bottom-left corner
  float w = 0, h = 0;

  // Half-open, so two boxes sharing an edge never both claim a point on it.
  constexpr bool contains(UiVec2 p) const {
    return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
  }
  constexpr UiBox scaled(float s) const { return {x * s, y * s, w * s, h * s}; }
  constexpr bool operator==(const UiBox&) const = default;
};

// Components 0..1.
struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Rgba&) const = default;
};

}  // namespace cradle
