#pragma once
// Scenes loaded by name.

#include <string_view>

#include "game/core/LevelNumber.h"

namespace cradle::scene {

inline constexpr std::string_view kMenu = "Menu";
inline constexpr std::string_view kLevelSelection = "LevelSelection";
inline constexpr std::string_view kGamePlay = "GamePlay 3";
inline constexpr std::string_view kSurvivalMode = "SurvivalMode";

// The scene that plays a level: the survival level has its own.
constexpr std::string_view forLevel(int level) {
  return isSurvivalLevel(level) ? kSurvivalMode : kGamePlay;
}

}  // namespace cradle::scene
