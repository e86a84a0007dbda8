// The shipped interfaces at the window shapes a desktop player meets: every button of every
// panel lies wholly on screen, and every panel's backdrop covers the whole screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Loads each listed scene into a fresh context, then resizes the screen and compares the resulting
// rectangles. One walk at 1280 x 720 picks the backdrops, and their pointers are reused for every
// shape, while buttons are looked up anew after each resize. Both checks share one containment
// test with its arguments swapped: a button must lie inside the screen, and the screen inside a
// backdrop. The walks read the world's roots, so the scene has to be loaded first.
struct Shape {
  const char* label;
  int width, height;
};

constexpr Shape kShapes[] = {
    {"Reference", 1280, 720}, {"Small", 800, 600},    {"Wide", 1280, 400},
    {"Tall", 500, 700},       {"FullHd", 1920, 1080},
};

constexpr const char* kScenes[] = {"Menu", "LevelSelection", "GamePlay 3", "SurvivalMode"};

// Each edge may overshoot by half a unit, which absorbs rounding in the layout: against a screen
// starting at x = 0, a box at -0.4 passes and one at -0.6 fails.
bool within(const UiBox& inner, const UiBox& outer) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

std::string describe(const UiBox& b) {
  return "(" + std::to_string(b.x) + ", " + std::to_string(b.y) + ", " + std::to_string(b.w) +
         " x " + std::to_string(b.h) + ")";
}

class InterfaceLayout : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    registerEngineTypes(ctx->types());
    registerGameTypes(ctx->types());
    installHost(*ctx, std::make_shared<DesktopHost>(*ctx, DesktopHostSettings{}));
    // loadNow returns its load errors, so an empty list means success. A failed assertion here
    // makes gtest skip the test body, which would otherwise measure a partly loaded scene.
    ASSERT_TRUE(ctx->scenes().loadNow(GetParam()).empty()) << GetParam();
  }

  // Every object under a canvas, shown or not: hidden panels are laid out all the same.
  template <class Visit>
  static void underCanvases(GameObject& object, bool inCanvas, Visit&& visit) {
    // The flag stays set for the whole subtree, so the canvas object itself and its descendants at
    // any depth are visited.
    inCanvas = inCanvas || object.getComponent<Canvas>();
    if (inCanvas) visit(object);
    for (const auto& child : object.children())
      underCanvases(*child, inCanvas, visit);
  }

  template <class Visit>
  void eachObject(Visit&& visit) {
    for (const auto& root : ctx.world().roots())
      underCanvases(*root, false, visit);
  }

  TestContext ctx{CRADLE_ASSET_DIR};
};

TEST_P(InterfaceLayout, ButtonsStayOnScreenAndBackdropsCoverIt) {
  // Backdrops: the layers of a canvas with an image that covers the reference screen.
  std::vector<GameObject*> backdrops;
  ctx->app().setScreenSize(1280, 720);
  eachObject([&](GameObject& object) {
    const UiRect* rect = object.getComponent<UiRect>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    // Only a direct child of the canvas counts, so an image nested deeper in a panel is not held
    // to covering the screen. The reference screen is the inner box here: an image at (-10, -10)
    // sized 1300 x 740 qualifies, one of 1270 x 720 at the origin does not.
    if (canvas && object.parent() == &canvas->object() && object.getComponent<Image>() &&
        within({0, 0, 1280, 720}, rect->screenRect()))
      backdrops.push_back(&object);
  });
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.label);
    ctx->app().setScreenSize(shape.width, shape.height);
    const UiBox screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
    int buttons = 0;
    eachObject([&](GameObject& object) {
      const UiRect* rect = object.getComponent<UiRect>();
      if (!rect || !object.getComponent<Button>()) return;
      ++buttons;
      EXPECT_TRUE(within(rect->screenRect(), screen))
          << object.path() << " at " << describe(rect->screenRect());
    });
    // Without this, a scene in which no button was found would pass with nothing checked.
    EXPECT_GT(buttons, 0);
    for (GameObject* backdrop : backdrops) {
      const UiBox box = backdrop->getComponent<UiRect>()->screenRect();
      EXPECT_TRUE(within(screen, box)) << backdrop->path() << " at " << describe(box);
    }
  }
}

// gtest accepts only letters, digits and underscores in these names, so "GamePlay 3" becomes
// "GamePlay3". The results must also stay distinct from one another.
INSTANTIATE_TEST_SUITE_P(Scenes, InterfaceLayout, ::testing::ValuesIn(kScenes), [](const auto& p) {
  std::string name = p.param;
  std::erase(name, ' ');
  return name;
});

}  // namespace
}  // namespace cradle::test
