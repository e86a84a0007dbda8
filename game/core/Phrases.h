#pragma once
// The texts the code itself holds, in Chinese for the domestic markets and in English for
// the international one, chosen by the ad scheduler's market; and a script that keeps an
// object only in the market it is meant for.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;
class Context;

enum class Language { Chinese, English };

enum class PhraseId {
  GoToNextPoint,  // a task point passed
  WellDone,       // the final point reached
  HungerAdvice,   // the hunger meter ran out
  ToiletAdvice,   // the toilet meter ran full
  CoffeeAdvice,   // the coffee meter ran out
  RewardSuccess,  // rewarded-video toasts
  NoAdvertising,
  NotWatched,
  WatchThrough,
  GameCentreReward,  // the game centre was entered
};

// The language of the market: English in the international market, Chinese in the
// domestic ones and while no ad scheduler exists (the texts are written in Chinese first).
Language marketLanguage(Context& context);
std::string_view phrase(PhraseId id, Language language);
std::string_view phrase(Context& context, PhraseId id);

// Deactivates its object, whenever it is enabled, unless the market's language is the one
// the object is meant for ("zh" or "en").
class MarketObject final : public Script<MarketObject> {
 public:
  static const ComponentType& staticType();

  void onEnable() override;
  bool meantForMarket() const;

  std::string language = "zh";
};

}  // namespace cradle
