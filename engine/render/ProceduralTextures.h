#pragma once
// The renderer's own pictures, made in code when first used, named with a leading '@' in
// the "texture" of a MeshRenderer or the "sprite" of an image:
//   surfaces (they repeat; light, so the renderer's colour tints them):
//     "@wood" floor planks, "@tiles" square tiles with grout, "@wallpaper" striped paper
//     with small flowers, "@carpet" soft woven pile, "@plaster" faintly mottled paint;
//   interface shapes (white on clear, tinted by the image colour):
//     "@circle" a disc, "@star" a five-pointed star, "@starEmpty" its outline.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace cradle {

struct TexturePixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
  bool repeats = true;             // a surface (tiled over faces), not an interface shape
};

// Nothing for a name that is not one of the above.
std::optional<TexturePixels> makeProceduralTexture(std::string_view name);

}  // namespace cradle
