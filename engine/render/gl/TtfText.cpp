/*
 * Turns text into RGBA pixels with SDL_ttf. A successful open must come first, as it starts the
 * library and sets the font file; before that, render returns an empty raster. render takes the
 * font for the key's size from a cache, breaks the text into lines, has SDL_ttf draw them and
 * copies the surface into a tightly packed buffer.
 */
#include "engine/render/gl/TtfText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/render/TextWrap.h"

namespace cradle {

std::string TtfText::open(std::string fontPath) {
  if (!started_) {
    if (TTF_Init() != 0) return std::string("SDL_ttf: ") + TTF_GetError();
    started_ = true;
  }
  path_ = std::move(fontPath);
  // Opening one size shows whether the file is a usable font; that size then stays in the cache.
  if (!font(16)) return "cannot open font '" + path_ + "': " + TTF_GetError();
  return {};
}

TtfText::~TtfText() {
  // Fonts are closed before TTF_Quit, since closing one needs the library still running.
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (started_) TTF_Quit();
}

TTF_Font* TtfText::font(int pixelSize) {
  // A size that fails to open stays in the map as null, so it is not tried again.
  auto [it, added] = fonts_.try_emplace(pixelSize, nullptr);
  if (added && !path_.empty()) it->second = TTF_OpenFont(path_.c_str(), pixelSize);
  return it->second;
}

TextRaster TtfText::render(const TextKey& key) {
  TTF_Font* f = started_ ? font(key.pixelSize) : nullptr;
  if (!f) return {};
  std::string joined;
  if (key.wrapWidth > 0) {
    auto measure = [f](std::string_view piece) {
      std::string s(piece);
      int w = 0, h = 0;
      TTF_SizeUTF8(f, s.c_str(), &w, &h);
      return w;
    };
    for (const std::string& line : wrapText(key.text, key.wrapWidth, measure))
      joined += (joined.empty() ? "" : "\n") + line;
  } else {
    joined = key.text;
  }
  // Alignment is a setting of the font, which keys of the same size share, so it is set anew
  // before drawing.
  TTF_SetFontWrappedAlign(f, key.lineAlign == 1   ? TTF_WRAPPED_ALIGN_CENTER
                             : key.lineAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_LEFT);
  // Wrap length 0 makes SDL_ttf break at newlines only, so the line breaks chosen above stand.
  SDL_Surface* glyphs =
      TTF_RenderUTF8_Blended_Wrapped(f, joined.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!glyphs) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (!rgba) return {};
  TextRaster out{rgba->w, rgba->h, {}};
  out.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  // Copied row by row because a surface's pitch may be larger than its width times 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

std::string findInterfaceFont() {
  if (const char* chosen = std::getenv("CRADLE_FONT"); chosen && *chosen) return chosen;
  for (const char* path : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                           "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                           "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) return path;
  }
  return {};
}

}  // namespace cradle
