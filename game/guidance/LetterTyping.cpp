/*
 * Finds the bytes that one UTF-16 unit adds to a line by comparing two prefixes.
 */
#include "game/guidance/LetterTyping.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/TextUnits.h"

namespace cradle {

void appendUnit(Text& widget, std::string_view line, size_t unit) {
  const size_t before = utf16Prefix(line, unit).size();
  const size_t after = utf16Prefix(line, unit + 1).size();
  // For "a" plus a four-byte character, unit 1 adds nothing and unit 2 adds all four bytes.
  if (after == before) return;
  widget.setText(widget.text() + std::string(line.substr(before, after - before)));
}

}  // namespace cradle
