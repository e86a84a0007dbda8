/*
 * Chooses texts and scene objects by market language. marketLanguage() is the single place where
 * that choice is made: the phrase lookup by context and MarketObject both go through it, so texts
 * and objects agree. The phrases are fixed at compile time, and the returned views point at string
 * literals, which stay valid for the whole run.
 */
#include "game/core/Phrases.h"

#include <array>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "game/ads/ADManager.h"

namespace cradle {

namespace {

struct PhraseRow {
  PhraseId id;
  std::string_view chinese;
  std::string_view english;
};

// The array's length is deduced from the rows, so a new phrase needs only its id and a row here;
// both languages sit side by side in one row.
constexpr std::array kPhrases{
    PhraseRow{PhraseId::GoToNextPoint, "去下一个任务点", "Go to the next task point"},
    PhraseRow{PhraseId::WellDone, "很好，你做到了。", "Very good, you made it."},
    PhraseRow{PhraseId::HungerAdvice,
              "好好照顾好自己，这样才能做到最好。 \n “一个不照顾自己的母亲是不能照顾她的孩子的”。 "
              "\n 请按时吃饭！",
              "Take good care of yourself to do your best. \n \"A mother who does not look after "
              "herself cannot look after her child.\" \n Please eat on time!"},
    PhraseRow{PhraseId::ToiletAdvice,
              "'“如果人们继续忽视上厕所的冲动，他们会患上便秘”, \n “当你需要的时候一定要去厕所。”",
              "\"People who keep ignoring the urge to use the toilet get constipated.\" \n \"Go "
              "to the toilet when you need to.\""},
    PhraseRow{PhraseId::CoffeeAdvice,
              "医生说， \n “咖啡可以提高能量水平，让你更聪明” \n 请拿上杯子吧。",
              "The doctor says, \n \"Coffee raises your energy and makes you sharper.\" \n Please "
              "take a cup."},
    PhraseRow{PhraseId::RewardSuccess, "成功获得奖励", "Reward for success"},
    PhraseRow{PhraseId::NoAdvertising, "暂时无广告", "No advertising for the time being"},
    PhraseRow{PhraseId::NotWatched, "未观看完整视频无法获得奖励",
              "No reward for not watching full video"},
    PhraseRow{PhraseId::WatchThrough, "观看完整视频可获得奖励",
              "Watch the full video for a reward"},
    PhraseRow{PhraseId::GameCentreReward, "恭喜获得奖励", "Congratulations, you got a reward"},
};

constexpr std::string_view kChineseCode = "zh";
constexpr std::string_view kEnglishCode = "en";

}  // namespace

Language marketLanguage(Context& context) {
  const ADManager* ads = ADManager::instance(context);
  // Falls back to Chinese when there is no ad manager; English needs a manager that answers false.
  return ads && !ads->isGuoNei() ? Language::English : Language::Chinese;
}

std::string_view phrase(PhraseId id, Language language) {
  for (const PhraseRow& row : kPhrases)
    if (row.id == id) return language == Language::Chinese ? row.chinese : row.english;
  // An id without a row yields an empty view rather than an error, so callers see no text.
  return {};
}

std::string_view phrase(Context& context, PhraseId id) {
  return phrase(id, marketLanguage(context));
}

const ComponentType& MarketObject::staticType() {
  static const ComponentType type =
      describe<MarketObject>("MarketObject").field("language", &MarketObject::language).build();
  return type;
}

bool MarketObject::meantForMarket() const {
  const Language market = marketLanguage(context());
  // Compares the exact lowercase code: "EN" would match neither market.
  return language == (market == Language::Chinese ? kChineseCode : kEnglishCode);
}

void MarketObject::onEnable() {
  // The code is checked first because an unknown one matches no market and would hide the object
  // everywhere without a trace. The check runs on each enable, so switching on an object of the
  // other market hides it again. Nothing here shows an object; it can only hide one.
  if (language != kChineseCode && language != kEnglishCode)
    context().log().error("MarketObject on '" + object().path() + "': language '" + language +
                          "' is neither \"zh\" nor \"en\"; kept shown");
  else if (!meantForMarket())
    object().setActive(false);
}

}  // namespace cradle
