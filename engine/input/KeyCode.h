#pragma once
// The keys the game knows by code, each with the lowercase name scripts may use instead
// ("w", "left shift", "mouse 1"). Pointer buttons are keys too, so a script can ask for the
// secondary mouse button either way.

#include <optional>
#include <string_view>

namespace cradle {

enum class KeyCode {
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Space,
  Escape,
  Return,
  Tab,
  Backspace,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  Mouse0,
  Mouse1,
  Mouse2,
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Mouse2) + 1;

std::string_view keyName(KeyCode code);
std::optional<KeyCode> keyCodeNamed(std::string_view name);

}  // namespace cradle
