/*
 * Wraps text in two steps: wrapText() splits it at line ends and wrapParagraph() fills lines
 * greedily within each piece. Positions are byte offsets moved by whole decoded characters, so a
 * cut never falls inside a valid UTF-8 sequence. The pieces are views into the caller's text and
 * are copied only when a line is finished.
 */
#include "engine/render/TextWrap.h"

#include <algorithm>
#include <array>

namespace cradle {

namespace {

// The code point at `at` and its length in bytes; a malformed byte counts as one.
std::pair<char32_t, size_t> decodeAt(std::string_view s, size_t at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  const size_t bytes = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 1;
  // Stray and truncated sequences still yield one byte, so a caller that adds the length always
  // moves forward.
  if (bytes == 1 || at + bytes > s.size()) return {lead, 1};
  // Drops the length marker from the lead byte: for three bytes 0xFF >> 4 keeps the low four bits,
  // and each following byte adds six.
  char32_t cp = lead & (0xFF >> (bytes + 1));
  for (size_t i = 1; i < bytes; ++i) {
    const auto next = static_cast<unsigned char>(s[at + i]);
    if ((next & 0xC0) != 0x80) return {lead, 1};
    cp = (cp << 6) | (next & 0x3F);
  }
  return {cp, bytes};
}

// Blocks of characters that allow a break without a space: CJK radicals through kana to the
// unified ideographs, Hangul syllables, compatibility and full-width forms, and the supplementary
// ideographs.
bool isWide(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool isClosing(char32_t cp) {
  constexpr std::array<char32_t, 20> kClosing = {U'，', U'。', U'！', U'？', U'、', U'；', U'：',
                                                 U'）', U'」', U'』', U'》', U'〉', U'】', U'”',
                                                 U'’',  U'…',  U',',  U'.',  U'!',  U'?'};
  return std::find(kClosing.begin(), kClosing.end(), cp) != kClosing.end();
}

std::string_view trimEnd(std::string_view s) {
  while (!s.empty() && s.back() == ' ')
    s.remove_suffix(1);
  return s;
}

// Greedy lines of one paragraph (no line ends inside).
void wrapParagraph(std::string_view text, int maxWidth, const TextMeasure& measure,
                   std::vector<std::string>& lines) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start, lastBreak = std::string_view::npos;
    char32_t previous = 0;
    while (end < text.size()) {
      auto [cp, bytes] = decodeAt(text, end);
      // A break may fall before this character: after a space, or next to a wide one.
      if (end > start && !isClosing(cp) && (previous == U' ' || isWide(cp) || isWide(previous)))
        lastBreak = end;
      // The whole line so far is measured, not the single character. Spaces may run past the
      // width, as trimEnd() removes them if the line ends there.
      if (cp != U' ' && measure(text.substr(start, end + bytes - start)) > maxWidth) break;
      end += bytes;
      previous = cp;
    }
    if (end >= text.size()) {
      lines.emplace_back(trimEnd(text.substr(start)));
      return;
    }
    // Without a break point, a long word is cut where it overflows. If not even the first
    // character fits, end is still at start, and the step below takes that character anyway;
    // otherwise the loop would never advance.
    size_t cut = lastBreak != std::string_view::npos ? lastBreak : end;
    if (cut == start) cut = start + decodeAt(text, start).second;  // one character too wide
    lines.emplace_back(trimEnd(text.substr(start, cut - start)));
    start = cut;
    while (start < text.size() && text[start] == ' ')
      ++start;
  }
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t newline = text.find('\n', start);
    // Without a newline the count is still larger than what is left, and substr stops at the end
    // of the text.
    const std::string_view paragraph = text.substr(start, newline - start);
    // Empty pieces keep their line: "a\n" gives "a" and an empty line, and an empty text gives one
    // empty line.
    if (paragraph.empty())
      lines.emplace_back();
    else
      wrapParagraph(paragraph, maxWidth, measure, lines);
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return lines;
}

}  // namespace cradle
