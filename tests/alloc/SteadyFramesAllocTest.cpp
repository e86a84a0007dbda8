// Frames of "GamePlay 3" after warm-up allocate nothing: with the level text up (the game
// paused, the scene idle) and while playing (the clock and meters running, the baby
// animated, the mother turning on the spot and casting for the ground every step).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <LinearMath/btAlignedAllocator.h>

#include "engine/EngineTypes.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"
#include "tests/alloc/CountingAllocator.h"

namespace cradle::test {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUp = 300;
constexpr int kCounted = 600;

// The hook itself: an allocation inside a scope is counted and its caller named, so a pass
// below is not a hook that never fires.
TEST(CountingScope, CountsAnAllocationAndNamesItsCaller) {
  std::unique_ptr<std::vector<int>> kept;
  CountingScope scope;
  kept = std::make_unique<std::vector<int>>(100);
  EXPECT_EQ(scope.allocations(), 2u);
  EXPECT_NE(scope.firstCallSite().find("SteadyFramesAllocTest.cpp:"), std::string::npos)
      << scope.firstCallSite();
  void* bullet = btAlignedAlloc(64, 16);
  EXPECT_EQ(scope.allocations(), 3u) << "Bullet's allocator";
  btAlignedFree(bullet);
}

class SteadyFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ContextOptions options;
    options.assetDir = CRADLE_ASSET_DIR;
    options.dataDir = dataDir;
    context = std::make_unique<Context>(options);
    registerEngineTypes(context->types());
    registerGameTypes(context->types());
    host = std::make_shared<DesktopHost>(*context, DesktopHostSettings{});
    installHost(*context, host);
    context->prefs().setInt("Level", 0);
    ASSERT_TRUE(context->scenes().loadNow("GamePlay 3").empty());
    loop = std::make_unique<FrameLoop>(*context);
  }
  void TearDown() override {
    loop.reset();
    host.reset();
    context.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      loop->runFrame(kFrame);
      host->betweenFrames(*context);
    }
  }

  // Runs the counted frames and fails naming the first allocation's call stack.
  void expectNoAllocation() {
    CountingScope scope;
    frames(kCounted);
    EXPECT_EQ(scope.allocations(), 0u) << "first allocation:\n" << scope.firstCallSite();
  }

  std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("cradle-alloc-" + std::to_string(::getpid()));
  std::unique_ptr<Context> context;
  std::shared_ptr<DesktopHost> host;
  std::unique_ptr<FrameLoop> loop;
};

TEST_F(SteadyFrames, WithTheLevelTextUpAllocateNothing) {
  frames(kWarmUp);
  expectNoAllocation();
}

TEST_F(SteadyFrames, WhilePlayingAllocateNothing) {
  frames(2);
  GameObject* ok = context->world().findPath("Canvas/TextPanel/OKButton");
  ASSERT_NE(ok, nullptr);
  ASSERT_TRUE(ok->getComponent<Button>()->click());
  context->input().setAxis("Mouse X", 0.5f);
  frames(kWarmUp);
  ASSERT_GT(context->clock().timeScale(), 0) << "the level is not running";
  expectNoAllocation();
}

}  // namespace
}  // namespace cradle::test
