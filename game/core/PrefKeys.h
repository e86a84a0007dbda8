/*
 * Gives entries of the preference store fixed names, so that a value written by one script is
 * found by another: LevelManager stores the chosen level under kLevel, and LoadingSlider reads it
 * there to pick the scene to load.
 */
#pragma once
// Keys of the persistent store; every reader and writer of the game uses these names.

#include <string_view>

namespace cradle::prefkey {

inline constexpr std::string_view kLevel = "Level";
// The quoted text identifies the saved value, so changing its spelling would leave values already
// saved unread.
inline constexpr std::string_view kUnlockLevel = "ULockLevel";
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kSound = "Sound";
// MenuManager writes 0 here when the key is missing; Levelscript writes 1 when the stored level is
// above 1.
inline constexpr std::string_view kAddRun = "addrun";
inline constexpr std::string_view kYourScore = "YourScore";
inline constexpr std::string_view kGrade = "Grade";
inline constexpr std::string_view kVideoLevel = "VideoLevel";
inline constexpr std::string_view kRate = "rate";
inline constexpr std::string_view kInter = "Inter";
inline constexpr std::string_view kRateUs = "rateUs";
inline constexpr std::string_view kIsRateUsState = "isRateUsState";
inline constexpr std::string_view kLoseAdCount = "Lose_Ad_Count";
inline constexpr std::string_view kWinAdCount = "Win_Ad_Count";
inline constexpr std::string_view kRestartAdCount = "Restart_Ad_Count";
inline constexpr std::string_view kHomeAdCount = "Home_Ad_Count";
inline constexpr std::string_view kNextAdCount = "Next_Ad_Count";
inline constexpr std::string_view kRewardedVideoCount = "观看次视频";
inline constexpr std::string_view kVivoGameCenterDay = "vivo_gamecenter_day";

}  // namespace cradle::prefkey
