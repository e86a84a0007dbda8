#pragma once
// Level numbers as stored under the "Level" key: 25 story levels (0..24) and the survival
// level 25. Per-level arrays of the scenes have exactly kLevelCount entries.

namespace cradle {

inline constexpr int kFirstLevel = 0;
inline constexpr int kLastStoryLevel = 24;
inline constexpr int kSurvivalLevel = 25;
inline constexpr int kLevelCount = kSurvivalLevel + 1;

constexpr bool isValidLevel(int level) {
  return level >= kFirstLevel && level <= kSurvivalLevel;
}
constexpr bool isStoryLevel(int level) {
  return level >= kFirstLevel && level <= kLastStoryLevel;
}
constexpr bool isSurvivalLevel(int level) {
  return level == kSurvivalLevel;
}

}  // namespace cradle
