#pragma once
// Text rasterised with SDL2_ttf from one font file (a CJK font, so Chinese and English
// both show): white glyphs on transparent, tinted when drawn. Fonts open per pixel size on
// first use and stay open.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/TextCache.h"

typedef struct _TTF_Font TTF_Font;

namespace cradle {

struct TextRaster {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top
};

class TtfText {
 public:
  // Returns an error when SDL_ttf cannot start or the file cannot be opened as a font.
  std::string open(std::string fontPath);
  ~TtfText();

  // The text of the key, wrapped at its width; empty when nothing can be drawn.
  TextRaster render(const TextKey& key);

 private:
  TTF_Font* font(int pixelSize);

  std::string path_;
  bool started_ = false;
  std::map<int, TTF_Font*> fonts_;
};

// The font the interface uses: $CRADLE_FONT when set, else the first installed of the
// CJK fonts the dependency script provides; empty when there is none.
std::string findInterfaceFont();

}  // namespace cradle
