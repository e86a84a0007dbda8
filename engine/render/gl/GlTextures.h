#pragma once
// Textures by name, loaded on first use: the renderer's own ('@' names, made in code) or
// <assetDir>/textures/NAME.png. A texture that cannot be had is logged once and drawn
// white. Needs a current OpenGL context for its whole life.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace cradle {

class Log;

class GlTextures {
 public:
  GlTextures(std::filesystem::path assetDir, Log& log);
  ~GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  // White for the empty name and for any texture that failed.
  unsigned get(const std::string& name);
  // A texture of RGBA8 rows from the top; repeating, mipmapped when `repeat`.
  static unsigned upload(int width, int height, const std::uint8_t* rgba, bool repeat = true);

 private:
  unsigned load(const std::string& name);

  std::filesystem::path assetDir_;
  Log& log_;
  unsigned white_ = 0;
  std::map<std::string, unsigned, std::less<>> textures_;  // 0: could not be had
};

}  // namespace cradle
