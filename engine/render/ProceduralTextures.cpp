/*
 * Paints the built-in textures from arithmetic alone, so a name gives the same pixels on every
 * call. A lookup by name picks a painter, which hands a per-pixel function to one of two loops:
 * paint for opaque colour, mask for white shapes with soft alpha edges. Variation comes from
 * hashing integer coordinates with a seed, and differing seeds keep the patterns unrelated.
 */
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace cradle {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Rgb {
  float r, g, b;
};

Rgb operator*(Rgb c, float s) {
  return {c.r * s, c.g * s, c.b * s};
}
Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Unsigned arithmetic is essential here: the products overflow and must wrap. The shifts fold high
// bits into the low ones that random01 reads.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
float random01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  // Keeps 24 bits, which a float holds exactly, so the result covers 0..1 with both ends included.
  return static_cast<float>(hash(x, y, seed) & 0xffffff) / static_cast<float>(0xffffff);
}

// Smooth value noise of the given lattice period, repeating over the picture.
float noise(float x, float y, int period, std::uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  // Eases the blend so its slope is zero at lattice points; plain linear weights would show
  // creases along the lattice.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  auto at = [&](int i, int j) {
    // The remainder of a negative number is negative in C++, so the period is added and reduced
    // again: -1 with period 8 becomes 7.
    const auto u = static_cast<std::uint32_t>(((i % period) + period) % period);
    const auto v = static_cast<std::uint32_t>(((j % period) + period) % period);
    return random01(u, v, seed);
  };
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

using Shader = std::function<Rgb(int x, int y)>;
using AlphaShader = std::function<float(float x, float y)>;  // 0..1 over the picture

TexturePixels paint(int size, const Shader& shade) {
  TexturePixels out{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size * size) * 4)};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Rgb c = shade(x, y);
      std::uint8_t* p = &out.rgba[static_cast<size_t>(y * size + x) * 4];
      // Clamping comes first because shaders may exceed 1 and converting an out-of-range float to
      // a byte is undefined. Adding 0.5 rounds to nearest.
      p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.f, 1.f) * 255 + 0.5f);
      p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.f, 1.f) * 255 + 0.5f);
      p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.f, 1.f) * 255 + 0.5f);
      p[3] = 255;
    }
  return out;
}

// White with the coverage of a shape, 4 x 4 samples per pixel.
TexturePixels mask(int size, const AlphaShader& inside) {
  TexturePixels out{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size * size) * 4),
                    false};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float cover = 0;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
          cover += inside((x + (i + 0.5f) / 4) / size, (y + (j + 0.5f) / 4) / size);
      std::uint8_t* p = &out.rgba[static_cast<size_t>(y * size + x) * 4];
      // Pixels outside the shape are white too, so blending neighbouring pixels changes alpha
      // alone and brings in no dark fringe.
      p[0] = p[1] = p[2] = 255;
      // Eight of the sixteen samples inside give 8 / 16 * 255 + 0.5, stored as 128.
      p[3] = static_cast<std::uint8_t>(cover / 16 * 255 + 0.5f);
    }
  return out;
}

// Six planks across, each cut twice along its length at its own places.
TexturePixels wood() {
  constexpr int kSize = 256, kPlanks = 6;
  const Rgb honey{0.88f, 0.72f, 0.55f}, dark{0.7f, 0.52f, 0.36f};
  return paint(kSize, [&](int x, int y) {
    const float plankH = static_cast<float>(kSize) / kPlanks;
    const int plank = static_cast<int>(y / plankH);
    const float across = y - plank * plankH;
    // Slides each plank by its own amount, so the cuts at along = 0 and 128 do not line up between
    // planks.
    const float shift = random01(static_cast<std::uint32_t>(plank), 0, 7) * kSize;
    const float along = std::fmod(x + shift, static_cast<float>(kSize));
    const int piece = along < kSize / 2.f ? 0 : 1;
    const float tone = 0.85f + 0.3f * random01(static_cast<std::uint32_t>(plank),
                                               static_cast<std::uint32_t>(piece), 11);
    // The noise bends the sine's phase, turning straight lines across the plank into wavy grain.
    const float grain =
        0.5f + 0.5f * std::sin((across * 0.9f + 6 * noise(x / 32.f, y / 6.f, 8, 3)) * 1.3f);
    Rgb c = mix(honey, dark, 0.35f * grain * noise(x / 8.f, y / 3.f, 32, 5) + 0.1f) * tone;
    // Distance to the nearest of the plank's two long edges, or past the last cut along it.
    const float seam = std::min({across, plankH - across, std::fmod(along, kSize / 2.f)});
    // Darkens to 0.55 on the seam and rises to exactly 1 at distance 1.5, so the shading has no
    // step.
    if (seam < 1.5f) c = c * (0.55f + 0.3f * seam);
    return c;
  });
}

// Four by four square tiles with grout, each a shade of its own, lit at its top-left edge.
TexturePixels tiles() {
  constexpr int kSize = 256, kTile = 64;
  return paint(kSize, [](int x, int y) {
    const int tx = x % kTile, ty = y % kTile;
    const float edge = static_cast<float>(std::min({tx, ty, kTile - 1 - tx, kTile - 1 - ty}));
    // Edge distances 0 and 1 are grout, which makes the joint between two tiles four pixels wide.
    if (edge < 1.5f) return Rgb{0.8f, 0.79f, 0.77f};
    const float tone = 0.93f + 0.06f * random01(static_cast<std::uint32_t>(x / kTile),
                                                static_cast<std::uint32_t>(y / kTile), 13);
    float light = tone + 0.015f * noise(x / 16.f, y / 16.f, 16, 17);
    // Distances 2 to 4 form the bevel. The test favours light, so a corner shared by a lit and a
    // shaded side comes out lit.
    if (edge < 5) light += (tx < 5 || ty < 5) ? 0.04f : -0.05f;
    return Rgb{1, 1, 1} * light;
  });
}

// Alternating stripes with a small five-petal flower in every broad one.
TexturePixels wallpaper() {
  constexpr int kSize = 256, kStripe = 64;
  const Rgb petal{0.85f, 0.72f, 0.76f}, centre{0.98f, 0.85f, 0.55f};
  return paint(kSize, [&](int x, int y) {
    const int sx = x % kStripe;
    Rgb c = sx < 40 ? Rgb{1, 1, 1} : Rgb{0.92f, 0.92f, 0.92f};
    if (sx == 40 || sx == 63) c = Rgb{0.86f, 0.86f, 0.86f};
    if (sx < 40) {
      // Flowers repeat every 64 pixels down a stripe, and every second stripe is shifted by 32 to
      // stagger them.
      const float cy = (y / kStripe) * kStripe + kStripe / 2.f + ((x / kStripe) % 2) * 32.f;
      // y - cy can be as low as -64; adding kSize keeps fmod's input positive without changing the
      // remainder, as 256 is a multiple of 64.
      const float dx = sx - 20.f, dy = std::fmod(y - cy + kSize, static_cast<float>(kStripe));
      // Folds 0..64 into -32..32, so the upper half of a flower is measured from the same centre
      // as the lower.
      const float wy = dy > kStripe / 2.f ? dy - kStripe : dy;
      const float r = std::hypot(dx, wy), a = std::atan2(wy, dx);
      if (r < 3) return centre;
      // The radius swings between 2 and 10 five times around the circle, giving the petals; the
      // centre of radius 3 covers the dips.
      if (r < 6 + 4 * std::cos(5 * a)) return petal;
    }
    return c * (0.98f + 0.02f * noise(x / 4.f, y / 4.f, 64, 19));
  });
}

TexturePixels carpet() {
  return paint(128, [](int x, int y) {
    const float fine = random01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 23);
    return Rgb{1, 1, 1} * (0.86f + 0.06f * fine + 0.08f * noise(x / 16.f, y / 16.f, 8, 29));
  });
}

TexturePixels plaster() {
  return paint(128, [](int x, int y) {
    return Rgb{1, 1, 1} * (0.95f + 0.035f * noise(x / 16.f, y / 16.f, 8, 31) +
                           0.015f * noise(x / 4.f, y / 4.f, 32, 37));
  });
}

// Signed distance to a five-pointed star of outer radius 0.46 about the picture's centre
// (negative inside), in picture widths.
float starDistance(float x, float y) {
  std::array<float, 20> corners;
  for (int i = 0; i < 10; ++i) {
    const float a = kPi / 2 + kPi * i / 5;
    const float r = i % 2 == 0 ? 0.46f : 0.19f;
    corners[static_cast<size_t>(2 * i)] = 0.5f + r * std::cos(a);
    // y grows downwards, so the sine is subtracted to point the first tip up, at y = 0.52 - 0.46 =
    // 0.06.
    corners[static_cast<size_t>(2 * i + 1)] = 0.52f - r * std::sin(a);
  }
  float best = 1e9f;
  bool inside = false;
  // j trails i by one and starts at the last corner, which closes the outline.
  for (int i = 0, j = 9; i < 10; j = i++) {
    const float xi = corners[static_cast<size_t>(2 * i)],
                yi = corners[static_cast<size_t>(2 * i + 1)];
    const float xj = corners[static_cast<size_t>(2 * j)],
                yj = corners[static_cast<size_t>(2 * j + 1)];
    // Each edge crossed by a ray towards +x flips the state, so an odd count means inside. The
    // first test also rules out level edges, which would divide by zero.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    const float ex = xj - xi, ey = yj - yi;
    // Clamping keeps the nearest point on the edge itself rather than on its endless line.
    const float t = std::clamp(((x - xi) * ex + (y - yi) * ey) / (ex * ex + ey * ey), 0.f, 1.f);
    best = std::min(best, std::hypot(x - xi - t * ex, y - yi - t * ey));
  }
  return inside ? -best : best;
}

TexturePixels circle() {
  return mask(64,
              [](float x, float y) { return std::hypot(x - 0.5f, y - 0.5f) < 0.5f ? 1.f : 0.f; });
}

TexturePixels star() {
  return mask(128, [](float x, float y) { return starDistance(x, y) < 0 ? 1.f : 0.f; });
}

TexturePixels starOutline() {
  return mask(128, [](float x, float y) {
    const float d = starDistance(x, y);
    // Keeps a band just within the edge, 0.035 * 128 or about 4.5 pixels wide, so the outline
    // never grows beyond the filled star.
    return d < 0 && d > -0.035f ? 1.f : 0.f;
  });
}

struct Named {
  std::string_view name;
  TexturePixels (*make)();
};
// The count must match the list: a larger one would leave entries with a null function.
constexpr std::array<Named, 8> kTextures{{{"@wood", wood},
                                          {"@tiles", tiles},
                                          {"@wallpaper", wallpaper},
                                          {"@carpet", carpet},
                                          {"@plaster", plaster},
                                          {"@circle", circle},
                                          {"@star", star},
                                          {"@starEmpty", starOutline}}};

}  // namespace

// Names must match exactly, including the @. The picture is painted anew on each call, and an
// unknown name gives nullopt.
std::optional<TexturePixels> makeProceduralTexture(std::string_view name) {
  for (const Named& n : kTextures)
    if (n.name == name) return n.make();
  return std::nullopt;
}

}  // namespace cradle
