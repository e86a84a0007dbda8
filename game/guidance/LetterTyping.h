#pragma once
// Letter-by-letter typing works in UTF-16 units while the widgets hold UTF-8.

#include <cstddef>
#include <string_view>

namespace cradle {

class Text;

// Appends UTF-16 unit `unit` (from 0) of `line` to the widget's text: a whole character, or
// nothing for the first unit of a character that needs two (the second brings it whole).
void appendUnit(Text& widget, std::string_view line, size_t unit);

}  // namespace cradle
