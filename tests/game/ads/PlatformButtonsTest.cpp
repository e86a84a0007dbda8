// The buttons for the vivo game centre, the privacy policy, more games and the ad test panel.

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "game/ads/Demo.h"
#include "game/ads/PageButtons.h"
#include "game/ads/VivoScript.h"
#include "game/core/PrefKeys.h"
#include "tests/game/ads/AdTriggerFixture.h"

namespace cradle::test {
namespace {

// ---- vivo game centre --------------------------------------------------------------------

class VivoGameCentre : public AdTriggerFixture {
 protected:
  // Plain pointers into the test's world. Once a test destroys the script's object it must not
  // read the rest of that Scene; EnteringRewardsOnceADay calls open() again instead.
  struct Scene {
    VivoScript* script;
    GameObject* layer;
    GameObject* btn1;
    GameObject* btn2;
  };

  // A fresh scene on `day` of the month.
  Scene open(int day) {
    // The lambda copies `day`, so a later open() moves the clock simply by installing a new
    // source.
    ctx->app().setDayOfMonthSource([day] { return day; });
    auto* script = make<VivoScript>("Vivo");
    // The layer starts inactive, so finding it active after "clickbtn" proves that the click
    // opened it. Both buttons start active, and btn1 is hidden only if the script does it.
    Scene s{script, ctx.world().createObject("Layer", &script->object(), false),
            ctx.world().createObject("Entry", &script->object()),
            ctx.world().createObject("Claim", &script->object())};
    set(*script, "gamecenterLayer", FieldValue{s.layer});
    set(*script, "btn1", FieldValue{s.btn1});
    set(*script, "btn2", FieldValue{s.btn2});
    // The three object fields are filled in before activation and the first frame, so that what
    // the script does on starting already finds its layer and buttons.
    script->object().setActive(true);
    frames(1, kDt);
    return s;
  }
};

struct DayCase {
  const char* name;
  int storedDay;  // 0: never entered
  int today;
  bool entryShown;
  // GoogleTest finds this by argument lookup and prints the row's name in messages; without it a
  // failing row would appear as raw bytes.
  friend void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }
};

// The comparison is by day number alone. A stored 5 hides the entry on a 5th and shows it on a
// 6th, and a stored 31 still hides it on the 31st of a later month.
const DayCase kDayCases[] = {
    {"NeverEntered", 0, 5, true},
    {"EnteredToday", 5, 5, false},
    {"EnteredYesterday", 5, 6, true},
    {"EnteredOnTheSameDayOfAnotherMonth", 31, 31, false},
};

class VivoEntryButton : public VivoGameCentre, public ::testing::WithParamInterface<DayCase> {};

TEST_P(VivoEntryButton, ShowsUnlessEnteredOnThisDayOfTheMonth) {
  const DayCase& c = GetParam();
  scheduler();
  // For 0 nothing is written, so the NeverEntered row tests a missing key, which has to read as 0
  // for the log line expected below.
  if (c.storedDay) ctx->prefs().setInt(prefkey::kVivoGameCenterDay, c.storedDay);
  Scene s = open(c.today);
  EXPECT_EQ(s.btn1->activeSelf(), c.entryShown);
  // The line carries the stored day, not today's: EnteredYesterday expects 5 in it although the
  // clock says 6.
  EXPECT_TRUE(logged("=======recourdday:" + std::to_string(c.storedDay)));
}

INSTANTIATE_TEST_SUITE_P(Cases, VivoEntryButton, ::testing::ValuesIn(kDayCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(VivoGameCentre, EnteringRewardsOnceADay) {
  scheduler();
  Scene fifth = open(5);
  // The click only has to show the layer. The host call, the reward and the stored day are checked
  // after the separate "open".
  EXPECT_TRUE(call(*fifth.script, "clickbtn"));
  EXPECT_TRUE(fifth.layer->activeSelf());
  EXPECT_TRUE(call(*fifth.script, "open"));
  frames(1, kDt);  // the host's success message
  EXPECT_EQ(hostCalls("enterVivoGameCenter").size(), 1u);
  EXPECT_FALSE(fifth.btn1->activeSelf());
  EXPECT_FALSE(fifth.btn2->activeSelf());
  EXPECT_EQ(toasts(), std::vector<std::string>{"恭喜获得奖励"});
  // This stored 5 is what the two later scenes are judged by: it hides the entry on day 5 and no
  // longer matches on day 6.
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kVivoGameCenterDay), 5);

  // Removes the first scene but not the preferences, which belong to the context. The next script
  // therefore has nothing but the stored day to tell it that the reward was taken.
  ctx.world().destroy(fifth.script->object());
  EXPECT_FALSE(open(5).btn1->activeSelf()) << "later that day";
  EXPECT_TRUE(open(6).btn1->activeSelf()) << "the next day";
}

TEST_F(VivoGameCentre, AFailedEntryChangesNothing) {
  DesktopHostSettings settings;
  settings.gameCenterSucceeds = false;
  // The host is set up by hand, before the scheduler, so that the refusing settings are in force
  // when the entry is tried.
  useHost(settings);
  makeScheduler();
  Scene s = open(5);
  call(*s.script, "open");
  // One frame more than the successful entry needs, so a reward that came late would be seen too.
  frames(2, kDt);
  EXPECT_TRUE(s.btn1->activeSelf());
  EXPECT_TRUE(toasts().empty());
  // Asks for the key itself, since reading the number could not tell a stored 0 from nothing
  // stored.
  EXPECT_FALSE(ctx->prefs().hasKey(prefkey::kVivoGameCenterDay));
}

// ---- privacy policy and more games ---------------------------------------------------------

struct MarketCase {
  const char* name;
  gnhw market;
  bool hasMore;
  bool isApplication;
  bool moreShown;
  bool privacyShown;
  friend void PrintTo(const MarketCase& c, std::ostream* os) { *os << c.name; }
};

// Privacy is shown in both domestic markets, CN and APP. More games also needs hasMore set and
// isApplication clear, so each of the two middle CN rows changes one flag and loses just that
// button.
const MarketCase kMarketCases[] = {
    {"DomesticWithMoreGames", gnhw::CN, true, false, true, true},
    {"DomesticAppVariant", gnhw::APP, true, false, true, true},
    {"DomesticWithoutMoreGames", gnhw::CN, false, false, false, true},
    {"DomesticApplicationBuild", gnhw::CN, true, true, false, true},
    {"International", gnhw::EN, true, false, false, false},
};

class PageButtonsByMarket : public AdTriggerFixture,
                            public ::testing::WithParamInterface<MarketCase> {};

TEST_P(PageButtonsByMarket, ShowOnlyWhereTheyApply) {
  const MarketCase& c = GetParam();
  useHost();
  // Created inactive so that market and flags are in place before the manager starts; the buttons
  // are activated after it and so meet a finished configuration.
  GameObject* object = ctx.world().createObject("ADManager", nullptr, false);
  auto* ads = object->addComponent<ADManager>();
  set(*ads, "Locale_area", FieldValue{static_cast<long long>(c.market)});
  set(*ads, "hasMore", FieldValue{c.hasMore});
  set(*ads, "isApplication", FieldValue{c.isApplication});
  object->setActive(true);
  auto* more = make<MoreScript>("More");
  auto* privacy = make<YszcScripte>("Privacy");
  more->object().setActive(true);
  privacy->object().setActive(true);
  frames(1, kDt);
  // The scripts are judged by the active state of their own objects: a button that does not apply
  // switches itself off within the first frame.
  EXPECT_EQ(more->object().activeSelf(), c.moreShown);
  EXPECT_EQ(privacy->object().activeSelf(), c.privacyShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageButtonsByMarket, ::testing::ValuesIn(kMarketCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct PageCase {
  const char* name;
  const char* type;
  const char* op;
  const char* hostMethod;
  friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

// The op name does not decide the page: "clickMore" leads to "more" on MoreScript but to "yszc" on
// YszcScripte, while yizc has one op for each page.
const PageCase kPageCases[] = {
    {"YizcPrivacy", "yizc", "yizcBtn", "yszc"},
    {"YizcMore", "yizc", "moreBtn", "more"},
    {"MoreScript", "MoreScript", "clickMore", "more"},
    {"YszcScripte", "YszcScripte", "clickMore", "yszc"},
};

class PageButtonClicks : public AdTriggerFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageButtonClicks, OpenTheirPage) {
  const PageCase& c = GetParam();
  scheduler();
  TypeRegistry& types = ctx->types();
  // The component is created from its type name below, and the result of find() is dereferenced
  // unchecked, so each type named in the table must be registered first.
  types.add(yizc::staticType());
  types.add(MoreScript::staticType());
  types.add(YszcScripte::staticType());
  GameObject* object = ctx.world().createObject("Button");
  Component* button = object->addComponent(*types.find(c.type));
  ASSERT_TRUE(call(*button, c.op));
  EXPECT_EQ(hostCalls(c.hostMethod).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageButtonClicks, ::testing::ValuesIn(kPageCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- test panel ----------------------------------------------------------------------------

struct DemoCase {
  const char* op;
  const char* arg;
  const char* hostLine;  // the host call it makes
  const char* logLine;   // a line logged by its callback; empty when none
  friend void PrintTo(const DemoCase& c, std::ostream* os) { *os << c.op; }
};

// Arguments are listed joined by commas, so "[16,]" is 16 followed by an empty second argument.
// "showInsertid" is the one row that passes its own argument on; the others send fixed values.
const DemoCase kDemoCases[] = {
    {"showInsert", "", "host method=showInsertIdIndex args=[1]", ""},
    {"showInsertid", "p7", "host method=showInsertId args=[p7]", ""},
    {"showInsertSize", "", "host method=showInsertSzie args=[50]", ""},
    {"showInsertVideo", "", "host method=FullScreenVideo args=[]", ""},
    {"showVideo", "", "host method=showVideo args=[]", "这里写获得奖励的方法"},
    {"showBanner", "", "host method=showBanner args=[]", ""},
    {"hideBanner", "", "host method=hideBanner args=[]", ""},
    {"showNative", "", "host method=showNative args=[30,10,40]", ""},
    {"hidNative", "", "host method=hideNative args=[]", ""},
    {"nativeImageBtnClicked", "", "host method=nativeImageBtnClicked_self args=[]", ""},
    {"onEvent", "", "host method=onEvent args=[enterGame]", ""},
    {"haoping", "", "host method=haoping args=[]", ""},
    {"slts", "", "host method=slts args=[16,]", ""},
    {"more", "", "host method=more args=[]", ""},
    {"yszc", "", "host method=yszc args=[]", ""},
    {"exitgame", "", "host method=exitGame args=[]", ""},
    {"enterGameCenter", "", "host method=enterVivoGameCenter args=[]", "获得奖励"},
};

class DemoPanel : public AdTriggerFixture, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(DemoPanel, EachButtonMakesItsCall) {
  const DemoCase& c = GetParam();
  scheduler();
  auto* demo = make<Demo>("Demo");
  demo->object().setActive(true);
  frames(1, kDt);
  // Remembers how many host lines start-up has already written. The search begins after them, so a
  // banner or other ad requested while starting cannot pass for the button's own call.
  const size_t before = ctx.trace.linesOf("host").size();
  ASSERT_TRUE(call(*demo, c.op, c.arg));
  run(3);  // rewarded videos end 2 s later
  const std::vector<std::string> calls = ctx.trace.linesOf("host");
  // Looks for the line anywhere after the click, so further host calls made during the three
  // seconds do not fail the row.
  EXPECT_NE(std::find(calls.begin() + static_cast<long>(before), calls.end(), c.hostLine),
            calls.end())
      << c.hostLine;
  // An empty text begins with its terminating zero, which skips the log check for ops without a
  // callback line.
  if (*c.logLine) {
    EXPECT_TRUE(logged(c.logLine)) << c.logLine;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DemoPanel, ::testing::ValuesIn(kDemoCases),
                         [](const auto& row) { return std::string(row.param.op); });

TEST_F(AdTriggerFixture, DemoRotatesTheScreenAndHidesItsMenuForTwoSeconds) {
  scheduler();
  auto* demo = make<Demo>("Demo");
  GameObject* menu = ctx.world().createObject("Menu", &demo->object());
  GameObject* nativeImg = ctx.world().createObject("NativeImg", &demo->object(), false);
  set(*demo, "menu", FieldValue{menu});
  set(*demo, "nativeImg", FieldValue{nativeImg});
  demo->object().setActive(true);
  // Checked before any frame has run, so activation itself must turn rotation on.
  EXPECT_TRUE(ctx->app().autoRotate());
  std::vector<bool> shown;
  // The half second puts each sample midway between whole seconds, away from the moments the menu
  // changes. It goes after the 1.5 s sample and is back by the one at 4.5 s, which fits two hidden
  // seconds seen at 2.5 and 3.5.
  run(0.5);
  for (int second = 0; second < 5; ++second) {
    run(1);
    shown.push_back(menu->activeSelf());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, true}))
      << "at 1.5, 2.5, 3.5, 4.5 and 5.5 s";
  // The picture was created inactive, so the op must be what makes it active.
  call(*demo, "showNativeImg");
  EXPECT_TRUE(nativeImg->activeSelf());
}

}  // namespace
}  // namespace cradle::test
