/*
 * Loads small scenes from JSON and checks which button a click at a screen pixel reaches, what
 * gets selected and which operation runs. The fixture writes the scene to a file, reads it back
 * through SceneLoader and keeps a pointer to the Counter on the object Logic, the target of the
 * bound buttons. Tests then question the UiSystem by pixel, with y growing upwards, and compare
 * three results: the button found, the selection, and the names Counter has collected. The engine
 * types and Counter must be registered before a scene that names them is loaded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/app/Application.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Stands in for game logic at the far end of a button binding. Scenes refer to it as "Counter" and
// to its method as "Counter.Hit", the names given in staticType().
class Counter : public Script<Counter> {
 public:
  static const ComponentType& staticType() {
    // Built on the first call and shared afterwards, so each caller gets a reference to the same
    // description.
    static const ComponentType type = describe<Counter>("Counter")
                                          .op("Hit", &Counter::hit)
                                          .op("Nothing", &Counter::nothing)
                                          .build();
    return type;
  }
  void hit(std::string which) {
    hits.push_back(which);
    // Read while the operation is still running, so a test can tell whether the selection was set
    // before or after the call.
    selectedDuringHit = context().ui().selected().get();
  }
  void nothing() {}

  std::vector<std::string> hits;
  GameObject* selectedDuringHit = nullptr;
};

// A 1280 x 720 screen and canvas, one pixel per unit; every button is 200 x 100.
//   Play    centre (440, 360)           Under   centre (840, 360)
//   Over    centre (890, 360), drawn after Under, overlapping x 790..940
//   Locked  centre (640, 160), not interactable     Hidden  centre (640, 560), inactive
//   Off     centre (240, 160), button disabled      Plain   centre (1040, 160), no binding
class UiClickTest : public ::testing::Test {
 protected:
  UiClickTest() {
    registerEngineTypes(ctx->types());
    ctx->types().add(Counter::staticType());
    // The screen has the size of the canvas reference in load(), so the scale is 1 and scene units
    // can be read as pixels.
    ctx->app().setScreenSize(1280, 720);
    // An ofstream does not create missing directories, so the folder must exist before load()
    // writes into it.
    fs::create_directories(ctx.dataDir);
  }

  // Returns the JSON of one button. Its name is also the argument of the operation, so
  // Counter::hits lists the names of the buttons clicked. The position is an offset from the
  // canvas centre: x = -200 puts the centre at pixel 640 - 200 = 440. `extra` goes inside the
  // Button component after the last field and must start with a comma; `more` goes before
  // "components" and must end with one.
  static std::string button(const char* name, int x, int y, const std::string& extra = "",
                            const char* more = "") {
    return std::string(R"({"name": ")") + name + R"(", )" + more + R"("components": [
      {"type": "UiRect", "position": [)" +
           std::to_string(x) + ", " + std::to_string(y) +
           R"(], "size": [200, 100]},
      {"type": "Button", "target": "Logic", "op": "Counter.Hit", "arg": ")" +
           name + "\"" + extra + "}]}";
  }

  void load(const std::string& canvasChildren) {
    fs::path file = ctx.dataDir / "ui.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the loader opens the file.
    std::ofstream(file) << R"({"objects": [
      {"name": "Logic", "components": [{"type": "Counter"}]},
      {"name": "Canvas", "components": [{"type": "Canvas", "referenceSize": [1280, 720]}],
       "children": [)" + canvasChildren +
                               "]}]}";
    auto errors = SceneLoader(*ctx).load(file);
    // A failed ASSERT returns without a value, which is why load() is void. The message is
    // evaluated on failure only, so front() is not called on an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front().text();
    counter = ctx.world().findPath("Logic")->getComponent<Counter>();
  }

  // The order of the children is the drawing order: Over comes after Under and so lies on top
  // where the two overlap.
  void loadStandard() {
    load(button("Play", -200, 0) + "," + button("Under", 200, 0) + "," + button("Over", 250, 0) +
         "," + button("Locked", 0, -200, R"(, "interactable": false)") + "," +
         button("Hidden", 0, 200, "", R"("active": false, )") + "," +
         button("Off", -400, -200, R"(, "enabled": false)") + "," +
         R"({"name": "Plain", "components": [
             {"type": "UiRect", "position": [400, -200], "size": [200, 100]},
             {"type": "Button"}]})");
  }

  // Gives "" when no button is hit, so a miss can be compared like any other name.
  std::string nameAt(float x, float y) {
    Button* b = ctx->ui().buttonAt(x, y);
    return b ? b->object().name() : "";
  }
  GameObject* object(const char* path) { return ctx.world().findPath(path); }

  test::TestContext ctx;
  Counter* counter = nullptr;
};

TEST_F(UiClickTest, ClickAtAPointRunsTheButtonUnderItAndSelectsIt) {
  loadStandard();
  EXPECT_TRUE(ctx->ui().clickAt(440, 360));
  EXPECT_EQ(counter->hits, Lines{"Play"});
  EXPECT_EQ(ctx->ui().selected().get(), object("Canvas/Play"));
  // Selected before the operation runs, so the operation can ask which button it was.
  EXPECT_EQ(counter->selectedDuringHit, object("Canvas/Play"));
  // Comparing the whole list also proves that the click caused one call and no more.
  EXPECT_EQ(ctx.trace.linesOf("call"), Lines{"call path=Logic op=Counter.Hit via=button"});
}

struct HitCase {
  // Becomes part of the test name, so it must be unique within the suite and made of letters and
  // digits.
  const char* label;
  float x, y;
  const char* hits;  // name of the button hit; "" for none
};

// The fixture is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class UiHits : public UiClickTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(UiHits, GoToTheTopmostClickableButton) {
  loadStandard();
  EXPECT_EQ(nameAt(GetParam().x, GetParam().y), GetParam().hits);
}

// Play covers x 340..540 with the right edge excluded, so 340 hits and 540 misses. At 850 both
// Under (740..940) and Over (790..990) contain the point, and the later one wins. Plain is found
// although it has no operation.
INSTANTIATE_TEST_SUITE_P(Points, UiHits,
                         ::testing::Values(HitCase{"OnlyUnder", 760, 360, "Under"},
                                           HitCase{"OverlapGoesToLaterButton", 850, 360, "Over"},
                                           HitCase{"OnlyOver", 960, 360, "Over"},
                                           HitCase{"LeftEdgeIsInside", 340, 360, "Play"},
                                           HitCase{"RightEdgeIsOutside", 540, 360, ""},
                                           HitCase{"NotInteractable", 640, 160, ""},
                                           HitCase{"Inactive", 640, 560, ""},
                                           HitCase{"DisabledButton", 240, 160, ""},
                                           HitCase{"WithoutBinding", 1040, 160, "Plain"},
                                           HitCase{"EmptySpace", 20, 700, ""}),
                         [](const auto& p) { return std::string(p.param.label); });

TEST_F(UiClickTest, ClickOnNothingRunsNothingAndKeepsTheSelection) {
  loadStandard();
  // Makes a selection first, so that the two misses have something they could wrongly clear.
  ASSERT_TRUE(ctx->ui().clickAt(440, 360));
  EXPECT_FALSE(ctx->ui().clickAt(20, 700));
  EXPECT_FALSE(ctx->ui().clickAt(640, 160));  // the locked button
  EXPECT_EQ(counter->hits, Lines{"Play"});
  EXPECT_EQ(ctx->ui().selected().get(), object("Canvas/Play"));
}

TEST_F(UiClickTest, ButtonWithoutBindingIsSelectedByAClick) {
  loadStandard();
  // clickAt() reports that a button was hit, not that an operation ran.
  EXPECT_TRUE(ctx->ui().clickAt(1040, 160));
  EXPECT_EQ(ctx->ui().selected().get(), object("Canvas/Plain"));
  EXPECT_TRUE(counter->hits.empty());
}

TEST_F(UiClickTest, ButtonTurnedOffAfterLoadingIsNoLongerHit) {
  loadStandard();
  object("Canvas/Play")->getComponent<Button>()->setInteractable(false);
  object("Canvas/Under")->setActive(false);
  EXPECT_EQ(nameAt(440, 360), "");
  // At x = 760 only Under is present, since Over starts at 790; switching Under off therefore
  // leaves nothing to hit.
  EXPECT_EQ(nameAt(760, 360), "");
  object("Canvas/Hidden")->setActive(true);
  EXPECT_EQ(nameAt(640, 560), "Hidden");
}

TEST_F(UiClickTest, SelectionEmptiesWhenTheSelectedButtonIsDestroyed) {
  loadStandard();
  ASSERT_TRUE(ctx->ui().clickAt(440, 360));
  ctx.world().destroy(*object("Canvas/Play"));
  // The selection is checked after a frame has run; what it holds between destroy() and that frame
  // is left open here.
  ctx.frames(1);
  EXPECT_FALSE(ctx->ui().selected());
}

// A panel drawn over the buttons catches the pointer with its image, unless told not to; an
// image inside a button passes the hit to the button.
TEST_F(UiClickTest, ImagesOnTopCatchThePointerAndChildImagesReachTheirButton) {
  // Cover spans x 290..590 and hides Play completely, so its image takes the hit and no button is
  // found. Glass lies over Under in the same way but lets the pointer through. Icon spans 615..665
  // inside Ok, which spans 540..740, so 640 tests the icon and 560 the bare button.
  load(button("Play", -200, 0) + "," + button("Under", 200, 0) + R"(,
    {"name": "Cover", "components": [
       {"type": "UiRect", "position": [-200, 0], "size": [300, 300]}, {"type": "Image"}]},
    {"name": "Glass", "components": [
       {"type": "UiRect", "position": [200, 0], "size": [300, 300]},
       {"type": "Image", "catchesPointer": false}]},
    {"name": "Ok", "components": [
       {"type": "UiRect", "position": [0, -250], "size": [200, 100]},
       {"type": "Button", "target": "Logic", "op": "Counter.Hit", "arg": "Ok"}],
     "children": [{"name": "Icon", "components": [
       {"type": "UiRect", "size": [50, 50]}, {"type": "Image"}]}]})");
  EXPECT_EQ(nameAt(440, 360), "");
  EXPECT_EQ(nameAt(840, 360), "Under");
  EXPECT_EQ(nameAt(640, 110), "Ok");  // on the icon
  EXPECT_EQ(nameAt(560, 110), "Ok");  // beside it
}

// ---- bindings -------------------------------------------------------------------------------

struct BindingCase {
  const char* label;
  const char* op;
  // Part of the logged message that tells this failure from the others.
  const char* reason;
};

class BrokenBindings : public UiClickTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(BrokenBindings, AreLoggedNamingTheButtonAndItsClicksRunNothing) {
  const BindingCase& c = GetParam();
  // With no position given, the button sits at the canvas centre, pixel (640, 360). Panel is there
  // to show that the error gives the full path, not just the name.
  load(std::string(R"({"name": "Panel", "children": [{"name": "Broken", "components": [
    {"type": "UiRect", "size": [200, 100]},
    {"type": "Button", "target": "Logic", "op": ")") +
       c.op + R"("}]}]})");
  // load() has already required an empty list of load errors, so a bad binding does not fail the
  // scene; it is logged separately, once.
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("button 'Canvas/Panel/Broken'"), std::string::npos) << ctx.errors[0];
  EXPECT_NE(ctx.errors[0].find(c.reason), std::string::npos) << ctx.errors[0];
  // Hit and selected, but nothing runs and a script is told the click did nothing.
  EXPECT_TRUE(ctx->ui().clickAt(640, 360));
  EXPECT_EQ(ctx->ui().selected().get(), object("Canvas/Panel/Broken"));
  EXPECT_FALSE(object("Canvas/Panel/Broken")->getComponent<Button>()->click());
  EXPECT_TRUE(ctx.trace.linesOf("call").empty());
}

// The operation text is split at the dot. "Counter.Jump" finds the component but no such
// operation, "Timer.Hit" finds no such component on Logic, and "Hit" has no dot to split at.
INSTANTIATE_TEST_SUITE_P(
    Ops, BrokenBindings,
    ::testing::Values(BindingCase{"UnknownOperation", "Counter.Jump", "no operation 'Jump'"},
                      BindingCase{"UnknownType", "Timer.Hit", "no Timer on 'Logic'"},
                      BindingCase{"NoDot", "Hit", "expected Type.operation"}),
    [](const auto& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace cradle
