// Which panel is up, judged from the screen, and what Escape and the loss of focus click.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/app/Application.h"
#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/PanelKeys.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Stands in for the game logic: every op only appends its own name, so names holds the clicks in
// order. No op shows or hides a panel, so what is up changes only when a test changes it.
class Pressed : public Script<Pressed> {
 public:
  static const ComponentType& staticType() {
    // Built once, on first use. The op names must match the "Pressed.X" strings in the scene's
    // buttons and in the lists given to keys.
    static const ComponentType type = describe<Pressed>("Pressed")
                                          .op("Pause", &Pressed::pause)
                                          .op("Resume", &Pressed::resume)
                                          .op("Next", &Pressed::next)
                                          .op("Revive", &Pressed::revive)
                                          .build();
    return type;
  }
  void pause() { names.push_back("Pause"); }
  void resume() { names.push_back("Resume"); }
  void next() { names.push_back("Next"); }
  void revive() { names.push_back("Revive"); }
  Names names;
};

// A 1280 x 720 canvas: a heads-up layer with the pause button and hand buttons (no
// backdrop), then three dialogs with a backdrop, all hidden: "PausePanel" (Resume),
// "ResultPanel" (Next, Revive) and "OfferPanel" (Revive).
class PanelKeysTest : public ::testing::Test {
 protected:
  // The types are registered before load() because the scene names them, and the data directory is
  // created first because an ofstream does not create directories. The screen has the canvas's
  // reference size.
  PanelKeysTest() {
    registerEngineTypes(ctx->types());
    ctx->types().add(Pressed::staticType());
    ctx->app().setScreenSize(1280, 720);
    fs::create_directories(ctx.dataDir);
    load();
  }

  // Returns the JSON of a 200 x 100 button at (x, 0) whose click runs the given Pressed op on the
  // object "Logic". The arguments are pasted in unescaped, so they must not contain quotes; extra
  // goes inside the Button component and has to start with a comma.
  static std::string button(const char* name, const char* op, int x, const char* extra = "") {
    return std::string(R"({"name": ")") + name + R"(", "components": [
      {"type": "UiRect", "position": [)" +
           std::to_string(x) + R"(, 0], "size": [200, 100]},
      {"type": "Button", "target": "Logic", "op": "Pressed.)" +
           op + "\"" + extra + "}]}";
  }
  // The Image on the full-canvas rect is the backdrop, the part that "Hud" lacks. buttons is one
  // or more button() results joined by commas.
  static std::string dialog(const char* name, const std::string& buttons) {
    return std::string(R"({"name": ")") + name + R"(", "active": false, "components": [
      {"type": "UiRect", "size": [1280, 720]}, {"type": "Image"}], "children": [)" +
           buttons + "]}";
  }

  // A function of its own because ASSERT_TRUE returns from the function it is in and cannot be
  // used in a constructor. If loading fails, googletest skips the test body, so no test runs with
  // pressed still null.
  void load() {
    const fs::path file = ctx.dataDir / "ui.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(file) << R"({"objects": [
      {"name": "Logic", "components": [{"type": "Pressed"}]},
      {"name": "Canvas", "components": [{"type": "Canvas", "referenceSize": [1280, 720]}],
       "children": [
        {"name": "Hud", "components": [{"type": "UiRect", "size": [1280, 720]}], "children": [)" +
                               button("PauseButton", "Pause", -500) + "," +
                               button("HandButton", "Revive", 500) + "]}," +
                               dialog("PausePanel", button("ResumeButton", "Resume", 0)) + "," +
                               dialog("ResultPanel", button("NextButton", "Next", -200) + "," +
                                                         button("ReviveButton", "Revive", 200)) +
                               "," + dialog("OfferPanel", button("WatchButton", "Revive", 0)) +
                               "]}]}";
    auto errors = SceneLoader(*ctx).load(file);
    ASSERT_TRUE(errors.empty()) << errors.front().text();
    pressed = ctx.world().findPath("Logic")->getComponent<Pressed>();
  }

  GameObject* object(const std::string& path) { return ctx.world().findPath(path); }
  void show(const std::string& path, bool shown = true) { object(path)->setActive(shown); }
  // An empty string means that no panel is up.
  std::string topmost() {
    GameObject* panel = ctx->ui().topmostPanel();
    return panel ? panel->name() : "";
  }

  // Must stay declared before keys, whose initializer uses it; members are also destroyed in
  // reverse order, so the context outlives keys.
  test::TestContext ctx;
  Pressed* pressed = nullptr;
  // First the ops Escape may click, then those the loss of focus may click. "Pressed.Revive" is in
  // neither list, so a panel offering only that gets no click. This is constructed before the
  // constructor's body runs, hence before the scene exists.
  PanelKeys keys{*ctx, {{"Pressed.Resume", "Pressed.Next", "Pressed.Pause"}, {"Pressed.Pause"}}};
};

// Both calls find the pause button of "Hud". Pressed::pause() opens nothing, so the second call
// meets the same screen as the first and a second "Pause" is recorded.
TEST_F(PanelKeysTest, WithoutAPanelEscapeAndFocusLossPause) {
  EXPECT_EQ(topmost(), "") << "a layer without a backdrop is no panel";
  EXPECT_EQ(ctx->ui().reachableButtons().size(), 2u);
  EXPECT_TRUE(keys.escape());
  EXPECT_TRUE(keys.focusLost());
  EXPECT_EQ(pressed->names, (Names{"Pause", "Pause"}));
}

TEST_F(PanelKeysTest, EscapeAnswersTheTopmostPanelAndFocusLossLeavesIt) {
  show("Canvas/PausePanel");
  EXPECT_EQ(topmost(), "PausePanel");
  EXPECT_TRUE(keys.escape());
  EXPECT_FALSE(keys.focusLost());
  EXPECT_EQ(pressed->names, Names{"Resume"});

  // Resume hid nothing, so both panels are now active and the later sibling wins. "Hud" has two
  // buttons as well, so it is the recorded "Next" that shows whose buttons are reachable.
  show("Canvas/ResultPanel");  // drawn after the pause panel
  EXPECT_EQ(topmost(), "ResultPanel");
  ASSERT_EQ(ctx->ui().reachableButtons().size(), 2u) << "only the topmost panel's buttons";
  EXPECT_TRUE(keys.escape());
  EXPECT_EQ(pressed->names, (Names{"Resume", "Next"}));
}

// The pause button is still active underneath, but the panel covers it. Neither call may reach
// through to it, so nothing is recorded.
TEST_F(PanelKeysTest, APanelWithoutAnAnswerTakesNoEscapeAndNeverPauses) {
  show("Canvas/OfferPanel");
  EXPECT_EQ(topmost(), "OfferPanel");
  EXPECT_FALSE(keys.escape());
  EXPECT_FALSE(keys.focusLost());
  EXPECT_TRUE(pressed->names.empty());
}

TEST_F(PanelKeysTest, ABackdropWhoseButtonsCannotBeClickedIsNoPanel) {
  show("Canvas/PausePanel");
  object("Canvas/PausePanel/ResumeButton")->getComponent<Button>()->setInteractable(false);
  EXPECT_EQ(topmost(), "");
  // Clickable again, so that the position alone decides the next check: 900 is more than the
  // canvas height of 720.
  object("Canvas/PausePanel/ResumeButton")->getComponent<Button>()->setInteractable(true);
  object("Canvas/PausePanel/ResumeButton")->getComponent<UiRect>()->setPosition({0, 900});
  EXPECT_EQ(topmost(), "") << "its only button lies off screen";
  // The pause panel is still active but does not count, so Escape falls back to the pause button
  // of "Hud".
  EXPECT_TRUE(keys.escape());
  EXPECT_EQ(pressed->names, Names{"Pause"});
}

// A dialog made while the game runs (not shown and hidden, as the others are) is a layer
// like the rest.
TEST_F(PanelKeysTest, ADialogMadeLaterIsAPanel) {
  // Asked once before the dialog exists, so a list of layers gathered here and never refreshed
  // would fail the last check.
  EXPECT_EQ(topmost(), "");
  World& world = ctx.world();
  GameObject* late = world.createObject("LatePanel", object("Canvas"));
  late->addComponent<UiRect>()->setSize({1280, 720});
  late->addComponent<Image>();
  // The button keeps its default rect and gets neither target nor op: being clickable is enough to
  // make its dialog a panel.
  world.createObject("LateButton", late)->addComponent<UiRect>();
  object("Canvas/LatePanel/LateButton")->addComponent<Button>();
  EXPECT_EQ(topmost(), "LatePanel");
}

}  // namespace
}  // namespace cradle
