#pragma once
// Breaks UTF-8 text into lines no wider than a width, as the interface shows it: at line
// ends, after spaces (which vanish at the break), and between any two Chinese, Japanese or
// Korean characters, which need no spaces between words. Closing punctuation ("，", "。",
// "！", ...) stays on the line of the character before it. A single character wider than
// the width gets a line of its own.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cradle {

// The width of a piece of text in pixels.
using TextMeasure = std::function<int(std::string_view)>;

std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& measure);

}  // namespace cradle
