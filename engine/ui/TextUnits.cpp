/*
 * Walks UTF-8 text one character at a time to measure or cut it in UTF-16 units, with one shared
 * step so that both agree on malformed bytes too.
 */
#include "engine/ui/TextUnits.h"

namespace cradle {

namespace {

struct Step {
  size_t bytes;
  size_t units;
};

bool isContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The character starting at `at`.
Step stepAt(std::string_view s, size_t at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  size_t bytes = lead < 0x80             ? 1
                 : (lead & 0xE0) == 0xC0 ? 2
                 : (lead & 0xF0) == 0xE0 ? 3
                 : (lead & 0xF8) == 0xF0 ? 4
                                         : 0;
  // A stray continuation byte or a sequence cut short by the end advances one byte, so the loops
  // still progress and never read past the text.
  if (bytes == 0 || at + bytes > s.size()) return {1, 1};
  for (size_t i = 1; i < bytes; ++i)
    if (!isContinuation(static_cast<unsigned char>(s[at + i]))) return {1, 1};
  return {bytes, bytes == 4 ? 2u : 1u};
}

}  // namespace

size_t utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (size_t at = 0; at < utf8.size();) {
    Step step = stepAt(utf8, at);
    at += step.bytes;
    units += step.units;
  }
  return units;
}

std::string_view utf16Prefix(std::string_view utf8, size_t units) {
  size_t at = 0;
  while (at < utf8.size()) {
    Step step = stepAt(utf8, at);
    // For "a" plus a 4-byte character, 2 units yield 1 byte.
    if (step.units > units) break;
    units -= step.units;
    at += step.bytes;
  }
  return utf8.substr(0, at);
}

}  // namespace cradle
