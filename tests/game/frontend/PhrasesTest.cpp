// The phrase table by market, and objects kept only in the market they are meant for.

#include <memory>
#include <string>

#include "game/ads/ADManager.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"
#include "game/core/Phrases.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace cradle::test {
namespace {

// Checks which language a market selects, which market objects stay visible, and that the phrase
// table is complete. The market comes from the ad scheduler's Locale_area, so the Market fixture
// builds a scheduler from the test parameter before the body runs; the phrase tests that pass a
// language directly need no scene at all. The constant stands for a scene without a scheduler,
// which falls back to Chinese.
constexpr int kNoScheduler = -1;

// The two visibility fields are compared with the word "shown"; any other text counts as hidden.
struct MarketCase {
  const char* name;
  int market;  // Locale_area of the scheduler, or kNoScheduler
  Language language;
  const char* zhObjectShown;
  const char* enObjectShown;
};

class Market : public FrontEnd, public ::testing::WithParamInterface<MarketCase> {
 protected:
  void SetUp() override {
    // Returning here leaves the scene with neither host nor scheduler, which is the fallback case.
    if (GetParam().market == kNoScheduler) return;
    // The scheduler asks the host for its ad mode when it starts.
    installHost(*ctx, std::make_shared<DesktopHost>(*ctx, DesktopHostSettings{}));
    GameObject* object = make("ADManager", nullptr, false);
    auto* ads = object->addComponent<ADManager>();
    set(*ads, "Locale_area", FieldValue{static_cast<long long>(GetParam().market)});
    object->setActive(true);
  }

  // The language is set while the object is inactive, because the component decides on activation
  // whether its object stays. Callers read activeSelf() at once, with no frame in between.
  GameObject* marketObject(const std::string& language) {
    GameObject* object = make("Title_" + language, nullptr, false);
    object->addComponent<MarketObject>()->language = language;
    object->setActive(true);
    return object;
  }
};

// With market 0 the language is English, so the phrase is the English one, the "zh" object hides
// itself on activation and the "en" object stays. Markets 1 and 2 give the reverse.
TEST_P(Market, ChoosesTheLanguageAndKeepsOnlyItsObjects) {
  const MarketCase& c = GetParam();
  EXPECT_EQ(marketLanguage(*ctx), c.language);
  EXPECT_EQ(phrase(*ctx, PhraseId::GoToNextPoint),
            c.language == Language::Chinese ? "去下一个任务点" : "Go to the next task point");
  EXPECT_EQ(marketObject("zh")->activeSelf(), std::string(c.zhObjectShown) == "shown");
  EXPECT_EQ(marketObject("en")->activeSelf(), std::string(c.enObjectShown) == "shown");
}

INSTANTIATE_TEST_SUITE_P(
    Markets, Market,
    ::testing::Values(MarketCase{"International", 0, Language::English, "hidden", "shown"},
                      MarketCase{"DomesticCN", 1, Language::Chinese, "shown", "hidden"},
                      MarketCase{"DomesticAPP", 2, Language::Chinese, "shown", "hidden"},
                      MarketCase{"NoScheduler", kNoScheduler, Language::Chinese, "shown",
                                 "hidden"}),
    [](const auto& p) { return std::string(p.param.name); });

struct ToastCase {
  PhraseId id;
  const char* chinese;
  const char* english;
};

class Toasts : public ::testing::TestWithParam<ToastCase> {};

// The scheduler's toasts, word for word in both languages.
TEST_P(Toasts, MatchTheSchedulersTexts) {
  EXPECT_EQ(phrase(GetParam().id, Language::Chinese), GetParam().chinese);
  EXPECT_EQ(phrase(GetParam().id, Language::English), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(
    Rewarded, Toasts,
    ::testing::Values(ToastCase{PhraseId::RewardSuccess, "成功获得奖励", "Reward for success"},
                      ToastCase{PhraseId::NoAdvertising, "暂时无广告",
                                "No advertising for the time being"},
                      ToastCase{PhraseId::NotWatched, "未观看完整视频无法获得奖励",
                                "No reward for not watching full video"},
                      ToastCase{PhraseId::WatchThrough, "观看完整视频可获得奖励",
                                "Watch the full video for a reward"}));

TEST(PhraseTable, HoldsEveryPhraseInBothLanguages) {
  // The loop takes the ids as running without gaps from 0 to GameCentreReward. A phrase added
  // after that one is covered only once this bound is moved.
  for (int i = 0; i <= static_cast<int>(PhraseId::GameCentreReward); ++i) {
    const auto id = static_cast<PhraseId>(i);
    EXPECT_FALSE(phrase(id, Language::Chinese).empty()) << i;
    EXPECT_FALSE(phrase(id, Language::English).empty()) << i;
    // Equal texts would mean that one language had been copied into the other's place.
    EXPECT_NE(phrase(id, Language::Chinese), phrase(id, Language::English)) << i;
  }
}

// No scheduler exists here, so the market is Chinese; "fr" is not treated as a mere mismatch,
// which would hide the object, but kept and reported.
TEST_F(FrontEnd, AMarketObjectWithAnUnknownLanguageStaysAndIsReported) {
  GameObject* object = make("Title", nullptr, false);
  object->addComponent<MarketObject>()->language = "fr";
  object->setActive(true);
  EXPECT_TRUE(object->activeSelf());
  // The assertion stops the test before errors[0] is read from an empty list.
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("'fr'"), std::string::npos);
}

}  // namespace
}  // namespace cradle::test
