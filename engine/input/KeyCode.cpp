/*
 * Translates between key codes and their names through one table, where a code's value is its
 * position. A new key therefore has to go into the enum and the table at the same place.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace cradle {

namespace {
// In enum order, so a code indexes its own name.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "a",        "b",         "c",         "d",          "e",           "f",         "g",
    "h",        "i",         "j",         "k",          "l",           "m",         "n",
    "o",        "p",         "q",         "r",          "s",           "t",         "u",
    "v",        "w",         "x",         "y",          "z",           "0",         "1",
    "2",        "3",         "4",         "5",          "6",           "7",         "8",
    "9",        "up",        "down",      "left",       "right",       "space",     "escape",
    "return",   "tab",       "backspace", "left shift", "right shift", "left ctrl", "right ctrl",
    "left alt", "right alt", "mouse 0",   "mouse 1",    "mouse 2",
};
}  // namespace

// Indexes without a range check, so the code must be a real enumerator.
std::string_view keyName(KeyCode code) {
  return kNames[static_cast<std::size_t>(code)];
}

// Matches exact lowercase text: "w" is found at index 22 and becomes KeyCode::W, while "W" gives
// nothing.
std::optional<KeyCode> keyCodeNamed(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

}  // namespace cradle
