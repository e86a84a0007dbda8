#pragma once
// Lengths of UTF-8 text in UTF-16 units, the unit in which texts are typed letter by letter:
// a character beyond the basic plane counts 2, every other character 1, and each byte of a
// malformed sequence 1 (it shows as one replacement character).

#include <cstddef>
#include <string_view>

namespace cradle {

size_t utf16Length(std::string_view utf8);
// The longest whole-character prefix of at most `units` UTF-16 units: a character that
// needs 2 units is never cut in half.
std::string_view utf16Prefix(std::string_view utf8, size_t units);

}  // namespace cradle
