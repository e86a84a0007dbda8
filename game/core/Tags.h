/*
 * Holds the texts by which scripts find things in the scenes, split into two namespaces: one for
 * tags and one for the names of single objects. The compiler can't check that a scene carries a
 * given text, so a change here has to be made in the scenes as well, or the lookup no longer
 * matches.
 */
#pragma once
// Tags and object names that the scripts look up; the scenes must carry them.

#include <string_view>

namespace cradle::tag {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kCheckPoint = "checkPoint";
inline constexpr std::string_view kFinalPoint = "finalPoint";
inline constexpr std::string_view kPoint = "Point";
inline constexpr std::string_view kPoint1 = "Point1";
inline constexpr std::string_view kPoint2 = "Point2";
inline constexpr std::string_view kPoint3 = "Point3";
inline constexpr std::string_view kPoint4 = "Point4";
inline constexpr std::string_view kPoint5 = "Point5";
inline constexpr std::string_view kHungerSlider = "hungerSlider";
inline constexpr std::string_view kToiletSlider = "toiletSlider";
inline constexpr std::string_view kCoffeeSlider = "coffeeSlider";
inline constexpr std::string_view kHusband = "Husband";
inline constexpr std::string_view kHusband1 = "Husband1";
// The text is spelled differently from the constant, and it is the text that has to equal the one
// in the scene.
inline constexpr std::string_view kCleanFeeder = "CleanFedder";
inline constexpr std::string_view kFeeder = "Feeder";
inline constexpr std::string_view kPacifier = "Pacifier";
inline constexpr std::string_view kFood = "food";
inline constexpr std::string_view kCoffee = "coffee";
inline constexpr std::string_view kToilet = "toilet";
inline constexpr std::string_view kBasket = "basket";
inline constexpr std::string_view kDiaper = "diaper";
inline constexpr std::string_view kPamper = "Pamper";
inline constexpr std::string_view kBrush = "brush";
inline constexpr std::string_view kLevel4 = "level4";
inline constexpr std::string_view kImageBtn = "ImageBtn";

}  // namespace cradle::tag

namespace cradle::objname {

inline constexpr std::string_view kCheckPointParent = "checkPointParent";
inline constexpr std::string_view kPickSound = "picksound";
inline constexpr std::string_view kAdManager = "ADManager";
inline constexpr std::string_view kMobileController = "MobileController";
// The same text as scene::kSurvivalMode and as the default of LoadingSlider::survival, which is
// compared with the name of the button selected last.
inline constexpr std::string_view kSurvivalModeButton = "SurvivalMode";

}  // namespace cradle::objname
