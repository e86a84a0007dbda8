/*
 * Hands out OpenGL texture names for string names, loading on the first request and remembering
 * the outcome, failures included. On a miss, get calls load, which makes or decodes the pixels and
 * passes them to upload, where the texture is created. Textures obtained through get belong to
 * this object and are deleted with it, while a direct caller of upload owns what it returns.
 */
#include "engine/render/gl/GlTextures.h"

#include <epoxy/gl.h>

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/pictures/PictureDecoder.h"
#include "engine/render/ProceduralTextures.h"

namespace cradle {

GlTextures::GlTextures(std::filesystem::path assetDir, Log& log)
    : assetDir_(std::move(assetDir)), log_(log) {}

GlTextures::~GlTextures() {
  if (white_) glDeleteTextures(1, &white_);
  for (auto& [name, texture] : textures_)
    if (texture) glDeleteTextures(1, &texture);
}

// The pixels are copied before the reorder, so the caller's buffer stays as it was. On return the
// new texture is still bound to GL_TEXTURE_2D, in place of whatever the active unit had there.
unsigned GlTextures::upload(int width, int height, const std::uint8_t* rgba, bool repeat) {
  // Stored blue-first, as the window is: a software rasteriser's fast path for plain
  // textured quads (the interface, its text) takes only that order.
  std::vector<std::uint8_t> bgra(rgba, rgba + static_cast<size_t>(width) * height * 4);
  // Red and blue change places: a pixel 10, 20, 30, 255 becomes 30, 20, 10, 255.
  for (size_t i = 0; i < bgra.size(); i += 4)
    std::swap(bgra[i], bgra[i + 2]);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // An unsized format keeps the order the bytes come in.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, bgra.data());
  // Surfaces seen at a slant shimmer without mipmaps; the nearest level is cheaper to
  // sample in software than a blend of two.
  if (repeat) glGenerateMipmap(GL_TEXTURE_2D);
  // OpenGL's default minifying filter expects mipmaps, so a texture without them has to be set to
  // GL_LINEAR or it would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  repeat ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return texture;
}

unsigned GlTextures::get(const std::string& name) {
  // Made on the first call whatever the name, so the fallback exists before a load can fail.
  if (!white_) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = upload(1, 1, white, false);
  }
  if (name.empty()) return white_;
  auto it = textures_.find(name);
  // A failed load is stored as 0, so the name is not tried again and its error is logged once.
  if (it == textures_.end()) it = textures_.emplace(name, load(name)).first;
  return it->second ? it->second : white_;
}

unsigned GlTextures::load(const std::string& name) {
  if (name.starts_with('@')) {
    if (std::optional<TexturePixels> made = makeProceduralTexture(name))
      return upload(made->width, made->height, made->rgba.data(), made->repeats);
    log_.error("window: texture '" + name + "': no such built-in texture");
    return 0;
  }
  const std::filesystem::path path = assetDir_ / "textures" / (name + ".png");
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    log_.error("window: texture '" + name + "': cannot read " + path.string());
    return 0;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  PictureResult picture = decodePicture(bytes, name, PictureLimits{});
  if (!picture.ok()) {
    log_.error("window: texture '" + name + "' (" + path.string() + "): " + picture.reason);
    return 0;
  }
  // Pictures from files take upload's default, so they repeat and get mipmaps.
  return upload(picture.texture->width, picture.texture->height, picture.texture->pixels.data());
}

}  // namespace cradle
