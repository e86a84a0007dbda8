#pragma once
// Textures handed to image widgets at run time (downloaded or read pictures). A sprite names
// such a texture by handle; this table of the process keeps the texture while a sprite uses
// it, and whoever placed the sprite releases it when the picture is replaced.

#include <unordered_map>

#include "engine/pictures/Texture.h"
#include "engine/ui/Sprite.h"

namespace cradle {

class Context;

class RuntimeTextures {
 public:
  static RuntimeTextures& of(Context& context);

  // A sprite of the whole texture; its handle stays valid until released.
  Sprite adopt(TextureHandle texture);
  void release(const Sprite& sprite);
  // nullptr for handle 0, a released handle or a sprite named in a scene file.
  TextureHandle find(const Sprite& sprite) const;
  std::size_t size() const { return textures_.size(); }

 private:
  long long next_ = 1;
  std::unordered_map<long long, TextureHandle> textures_;
};

}  // namespace cradle
