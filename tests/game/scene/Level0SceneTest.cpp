// Level 0 of "GamePlay 3" played as data: the scene's own wiring takes the mother from the
// introduction text through the feeding chain (feeder table, sink, milk dispenser, crib) to
// the final point and the completion panel. The mother is moved the way a player walks her:
// onto the lit point, or to the appliance with the item in her hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"
#include "game/props/WaterTap.h"
#include "game/runtime/FinishPointScript.h"
#include "game/tasks/PlayerController.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kCapsuleHalfHeight = 0.8f;

class Level0Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    registerEngineTypes(ctx->types());
    registerGameTypes(ctx->types());
    host = std::make_shared<DesktopHost>(*ctx, DesktopHostSettings{});
    installHost(*ctx, host);
    ctx->prefs().setInt("Level", 0);
    loadErrors = ctx->scenes().loadNow("GamePlay 3");
    mother = find("Mother");
    ASSERT_NE(mother, nullptr);
  }

  GameObject* find(const std::string& path) { return ctx.world().findPath(path); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      ctx.frames(1, kFrame);
      host->betweenFrames(*ctx);
    }
  }
  void seconds(double s) { frames(static_cast<int>(s / kFrame) + 1); }

  // The first button under `root` bound to `op`, or null.
  Button* buttonBoundTo(GameObject& root, const std::string& op) {
    if (auto* b = root.getComponent<Button>(); b && b->binding() == op) return b;
    for (const auto& child : root.children())
      if (Button* found = buttonBoundTo(*child, op)) return found;
    return nullptr;
  }

  void collectButtons(GameObject& root, std::vector<Button*>& out) {
    if (auto* b = root.getComponent<Button>(); b && root.activeInHierarchy()) out.push_back(b);
    for (const auto& child : root.children())
      collectButtons(*child, out);
  }

  void dismissLevelText() {
    GameObject* canvas = find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Button* ok = buttonBoundTo(*canvas, "UIManage.TextOK");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->click());
  }

  // Stands the mother on the floor point under `path`, facing house north (the sink's side).
  void standAt(const std::string& path) {
    GameObject* spot = find(path);
    ASSERT_NE(spot, nullptr) << path;
    const Vec3 floor = spot->transform().position();
    mother->transform().setPosition({floor.x, floor.y + kCapsuleHalfHeight, floor.z});
    mother->transform().setEulerAngles(WaterTap::kWashingFacing);
  }

  int counter() {
    PlayerController* controller = mother->getComponent<PlayerController>();
    return controller ? controller->counter() : -1;
  }
  bool slotShown(int index) {
    return find("Mother/Hands/Slot" + std::to_string(index))->activeSelf();
  }
  bool shown(const std::string& path) {
    GameObject* o = find(path);
    return o && o->activeInHierarchy();
  }

  TestContext ctx{CRADLE_ASSET_DIR};
  std::shared_ptr<DesktopHost> host;
  std::vector<LoadError> loadErrors;
  GameObject* mother = nullptr;
};

TEST_F(Level0Scene, LoadsAndWaitsOnTheLevelTextWithoutErrors) {
  for (const auto& e : loadErrors)
    ADD_FAILURE() << e.text();
  seconds(3);
  for (const auto& line : ctx.errors)
    ADD_FAILURE() << line;
  EXPECT_EQ(find("Canvas/HUD/Clock")->getComponent<Text>()->text(), "3:40");
  EXPECT_TRUE(shown("Canvas/TextPanel"));
  EXPECT_TRUE(shown("Canvas/TextPanel/LevelTexts/Level0"));
  EXPECT_EQ(ctx->clock().timeScale(), 0);
  EXPECT_TRUE(shown("Levels/Level0/checkPointParent/P0"));
  EXPECT_TRUE(shown("Cues/BabyCry"));
  EXPECT_TRUE(find("Cues/CloudPanel/FeederCloud")->activeSelf());  // the panel waits for play
  // Level 0 arms the finish point at set-up; it waits out of reach over the hall bench.
  auto* finish = find("FinishPoint")->getComponent<FinishPointScript>();
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(finish->canFinish);
  const Vec3 at = finish->object().transform().position();
  const Vec3 spawner = find("Spawns/Finish0")->transform().position();
  EXPECT_LT((at - spawner).length(), 1e-3f);
}

TEST_F(Level0Scene, OkOnTheLevelTextStartsTheClock) {
  frames(2);
  dismissLevelText();
  frames(1);
  EXPECT_EQ(ctx->clock().timeScale(), 1);
  EXPECT_FALSE(shown("Canvas/TextPanel"));
  seconds(2.5);
  EXPECT_NE(find("Canvas/HUD/Clock")->getComponent<Text>()->text(), "3:40");
}

TEST_F(Level0Scene, FeedingChainRunsToTheCompletionPanel) {
  const std::string chain = "Levels/Level0/checkPointParent/";
  frames(2);
  dismissLevelText();
  frames(1);

  standAt(chain + "P0");  // the feeder table
  frames(5);
  ASSERT_EQ(counter(), 1);
  EXPECT_TRUE(slotShown(0));
  EXPECT_FALSE(shown("Levels/Level0/Items/Feeder"));
  EXPECT_TRUE(shown(chain + "P1"));

  standAt("House/Kitchen/Sink/WashingSpot");  // the dirty feeder over the basin
  frames(5);
  ASSERT_EQ(counter(), 2);
  EXPECT_TRUE(shown(chain + "P2"));
  seconds(3.5);
  EXPECT_FALSE(slotShown(0));
  EXPECT_TRUE(slotShown(1));

  standAt("House/Kitchen/MilkDispenser/StandingSpot");  // the clean feeder under the spout
  frames(5);
  EXPECT_FALSE(slotShown(1));
  EXPECT_EQ(counter(), 2);
  seconds(3.5);
  ASSERT_EQ(counter(), 3);
  EXPECT_FALSE(shown(chain + "P2"));
  EXPECT_TRUE(shown(chain + "P3"));
  seconds(2);
  EXPECT_TRUE(slotShown(1));

  standAt(chain + "P3");  // the crib
  frames(5);
  ASSERT_EQ(counter(), 4);
  EXPECT_FALSE(slotShown(1));
  EXPECT_TRUE(shown("Levels/Level0/Items/BabyFeeder"));
  EXPECT_FALSE(shown("Cues/BabyCry"));
  EXPECT_TRUE(shown(chain + "P4"));

  standAt(chain + "P4");  // the hall bench
  frames(5);
  EXPECT_TRUE(shown("Canvas/InfoImage"));
  EXPECT_EQ(find("Canvas/InfoImage/InfoText")->getComponent<Text>()->text(), "很好，你做到了。");
  seconds(2.5);
  EXPECT_TRUE(shown("Canvas/CompletePanel"));
  EXPECT_EQ(ctx->prefs().getInt("ULockLevel"), 1);
  EXPECT_TRUE(shown("Canvas/CompletePanel/Stars/Star3"));

  std::vector<std::string> steps;
  for (const auto& line : ctx.trace.linesOf("task"))
    steps.push_back(line);
  ASSERT_EQ(steps.size(), 3u);  // P2 is replaced by the dispenser's own advance
  EXPECT_NE(steps[0].find("step=0"), std::string::npos);
  EXPECT_NE(steps[1].find("step=1"), std::string::npos);
  EXPECT_NE(steps[2].find("step=3"), std::string::npos);
}

// Each food item and cup offers its own hand button while the mother stands at it.
TEST_F(Level0Scene, FoodAndCupsOfferTheirHandButtons) {
  frames(2);
  dismissLevelText();
  const Vec3 away = mother->transform().position();
  for (const char* kind : {"Food", "Coffee"}) {
    for (int i = 1; i <= 6; ++i) {
      const std::string name = kind + std::to_string(i);
      GameObject* item = find("House/Kitchen/Table/" + name);
      ASSERT_NE(item, nullptr) << name;
      const Vec3 at = item->transform().position();
      mother->transform().setPosition({at.x, away.y, at.z});
      frames(3);
      EXPECT_TRUE(shown("Canvas/HandButtons/" + name)) << name;
      mother->transform().setPosition(away);
      frames(3);
      EXPECT_FALSE(shown("Canvas/HandButtons/" + name)) << name;
    }
  }
}

// Panels are created when first shown, so a bad binding or a covered button would only show
// up in play: each panel, shown on its own, hands every one of its buttons to a tap on the
// button's centre and binds it without an error.
TEST_F(Level0Scene, EveryPanelButtonIsBoundAndTakesATapOnItsCentre) {
  frames(2);
  find("Canvas/TextPanel")->setActive(false);
  for (const char* path :
       {"Canvas/HUD", "Canvas/TextPanel", "Canvas/CompletePanel", "Canvas/FailedPanel",
        "Canvas/PausedPanel", "Canvas/RevivePanel", "Canvas/SpeedPanel", "Canvas/RateUsPanel",
        "Canvas/FillbarPopup", "Canvas/InterPanel"}) {
    GameObject* panel = find(path);
    ASSERT_NE(panel, nullptr) << path;
    const bool wasShown = panel->activeSelf();
    panel->setActive(true);
    std::vector<Button*> buttons;
    collectButtons(*panel, buttons);
    EXPECT_FALSE(buttons.empty()) << path;
    for (Button* b : buttons) {
      ASSERT_NE(b->rect(), nullptr) << b->object().path();
      const UiBox box = b->rect()->screenRect();
      EXPECT_EQ(ctx->ui().buttonAt(box.x + box.w / 2, box.y + box.h / 2), b)
          << b->object().path() << " is covered";
    }
    panel->setActive(wasShown);
  }
  for (const auto& line : ctx.errors)
    ADD_FAILURE() << line;
}

// The host calls the ad objects back by name, so a restart must leave exactly one of each.
TEST_F(Level0Scene, RestartKeepsOneOfEachAdObject) {
  frames(2);
  dismissLevelText();
  GameObject* canvas = find("Canvas");
  ASSERT_NE(canvas, nullptr);
  Button* pause = buttonBoundTo(*canvas, "UIManage.Paused");
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(pause->click());
  frames(2);
  Button* restart = buttonBoundTo(*find("Canvas/PausedPanel"), "UIManage.Restart");
  ASSERT_NE(restart, nullptr);
  ASSERT_TRUE(restart->click());
  frames(3);
  EXPECT_EQ(ctx.trace.linesOf("scene").size(), 2u);
  for (const char* name : {"ADManager", "ZentrixAdsManager", "MobileController"}) {
    int count = 0;
    for (const auto& root : ctx.world().roots())
      count += root->name() == name;
    EXPECT_EQ(count, 1) << name;
  }
}

}  // namespace
}  // namespace cradle::test
