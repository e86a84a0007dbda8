#pragma once
// Reads a whole text as a number: "3x" or "1.5" read as an integer fail, as does "".

#include <charconv>
#include <optional>
#include <string_view>

namespace cradle {

template <typename Number>
std::optional<Number> readWholeNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace cradle
