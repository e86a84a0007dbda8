/*
 * Keeps run-time textures in a per-context table under handles that count up from 1, so a released
 * handle is not given out again.
 */
#include "game/ads/RuntimeTextures.h"

#include "engine/context/Context.h"

namespace cradle {

RuntimeTextures& RuntimeTextures::of(Context& context) {
  return context.global<RuntimeTextures>();
}

Sprite RuntimeTextures::adopt(TextureHandle texture) {
  if (!texture) return {};
  const long long handle = next_++;
  textures_.emplace(handle, std::move(texture));
  return Sprite{{}, handle};
}

void RuntimeTextures::release(const Sprite& sprite) {
  // A named sprite comes from a scene file and owns no entry here.
  if (sprite.name.empty()) textures_.erase(sprite.texture);
}

TextureHandle RuntimeTextures::find(const Sprite& sprite) const {
  if (!sprite.name.empty()) return nullptr;
  auto it = textures_.find(sprite.texture);
  return it == textures_.end() ? nullptr : it->second;
}

}  // namespace cradle
