// The rate prompt: its countdown over visits of its scene, and the answers that end it.

#include <string>
#include <vector>

#include "engine/core/Operations.h"
#include "game/core/PrefKeys.h"
#include "game/frontend/ShareAndRate.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace cradle::test {
namespace {

// Plays repeated visits to the rate prompt's scene and checks when the panel shows. The count
// lives in the preferences, so it carries on while visit() discards the scene and builds a new
// panel. Each visit lowers it by one, and the prompt shows once it reaches zero or less, until an
// answer settles or restarts it. visit() must run before answer(), since it creates the prompt
// that the answer goes to.
class RatePrompt : public FrontEnd {
 protected:
  ShareAndRate* prompt = nullptr;
  GameObject* panel = nullptr;

  // One visit of the prompt's scene: the panel is built shown and settles at the start.
  void visit(int between) {
    world().unloadScene();
    panel = make("RatePrompt", nullptr, false);
    prompt = panel->addComponent<ShareAndRate>();
    // Set before activation, since the first visit starts counting from this value.
    prompt->numBetweenAsking = between;
    panel->setActive(true);
    ctx.frames(1, kFrame);
  }

  void answer(const std::string& op) {
    const OpInfo* info = prompt->type().op(op);
    ASSERT_NE(info, nullptr) << op;
    EXPECT_TRUE(callOperation(*prompt, *info, "", "button"));
  }
};

// `stored` and `shown` run in parallel, one entry per visit, and must be equally long: the test
// loops over the first and indexes both.
struct CountdownCase {
  const char* name;
  int between;
  std::vector<int> stored;  // "rateUs" after each visit
  std::vector<bool> shown;
};

class RateCountdown : public RatePrompt, public ::testing::WithParamInterface<CountdownCase> {};

// With 3 between prompts, the visits store 2, 1 and 0, and the panel appears at 0. Unanswered, it
// goes on to -1 and -2 and shows each time. Starting from 0, the first visit already stores -1 and
// shows.
TEST_P(RateCountdown, ShowsWhenTheVisitsRunOutAndAgainUntilAnswered) {
  const CountdownCase& c = GetParam();
  for (size_t i = 0; i < c.stored.size(); ++i) {
    SCOPED_TRACE("visit " + std::to_string(i + 1));
    visit(c.between);
    EXPECT_EQ(prefs().getInt(prefkey::kRateUs), c.stored[i]);
    EXPECT_EQ(panel->activeSelf(), c.shown[i]);
    EXPECT_EQ(prompt->numBeforeAsking, c.stored[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Between, RateCountdown,
                         ::testing::Values(CountdownCase{"EveryThirdVisit",
                                                         3,
                                                         {2, 1, 0, -1, -2},
                                                         {false, false, true, true, true}},
                                           CountdownCase{"EveryVisit", 1, {0, -1}, {true, true}},
                                           CountdownCase{"Zero", 0, {-1}, {true}}),
                         [](const auto& p) { return std::string(p.param.name); });

class RateSettled : public RatePrompt, public ::testing::WithParamInterface<const char*> {};

// Either answer closes the panel and marks the prompt as settled. The single visit took the count
// from 1 to 0; four more counted visits would have left it at -4, so the final 0 proves that
// counting stopped.
TEST_P(RateSettled, NeverShowsAgain) {
  visit(1);
  ASSERT_TRUE(panel->activeSelf());
  answer(GetParam());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(prompt->isRateUsState());
  for (int i = 0; i < 4; ++i) {
    visit(1);
    EXPECT_FALSE(panel->activeSelf());
  }
  EXPECT_EQ(prefs().getInt(prefkey::kRateUs), 0);  // no longer counted
}

INSTANTIATE_TEST_SUITE_P(Answers, RateSettled, ::testing::Values("RateUs", "DontAsk"),
                         [](const auto& p) { return std::string(p.param); });

// Two visits take the count from 2 through 1 to 0, which shows the panel. AskLater stores 2 again
// without settling the prompt, so the next visit (1) stays hidden and the one after it (0) asks
// again.
TEST_F(RatePrompt, AskLaterRestartsTheCount) {
  visit(2);
  visit(2);
  ASSERT_TRUE(panel->activeSelf());
  answer("AskLater");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(prefs().getInt(prefkey::kRateUs), 2);
  EXPECT_FALSE(prompt->isRateUsState());
  visit(2);
  EXPECT_FALSE(panel->activeSelf());
  visit(2);
  EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
}  // namespace cradle::test
