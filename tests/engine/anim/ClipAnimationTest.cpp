// The clip player: one clip at a time, ending or looping by its length, in game time.

#include "engine/anim/ClipAnimation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

namespace fs = std::filesystem;

// Runs ClipAnimation through a test context and checks which clip plays, how far it has got, and
// what is traced or reported. The BabyClips fixture gives an object named Baby two clips: Excited,
// 1 s long, and Take 001, 0.5 s long and looping. Tests call play or stop, let ctx.frames advance
// the clock in steps of 0.25 s, then read the state back. The last test has a scene file define
// the clips instead.
constexpr double kDt = 0.25;

class BabyClips : public ::testing::Test {
 protected:
  BabyClips() {
    clips = ctx.world().createObject("Baby")->addComponent<ClipAnimation>();
    clips->addClip("Excited", 1.0);
    clips->addClip("Take 001", 0.5, true);
  }

  TestContext ctx;
  ClipAnimation* clips = nullptr;
};

// The clip is over once its time reaches the length: 3 frames give 0.75 s, still playing, and the
// fourth gives exactly 1.0 s. The name is then empty too.
TEST_F(BabyClips, ClipPlaysForItsLengthThenStops) {
  ASSERT_TRUE(clips->play("Excited"));
  ctx.frames(3, kDt);
  EXPECT_TRUE(clips->isPlaying("Excited"));
  ctx.frames(1, kDt);
  EXPECT_FALSE(clips->isPlaying());
  EXPECT_EQ(clips->clipName(), "");
}

TEST_F(BabyClips, LoopingClipKeepsPlaying) {
  clips->play("Take 001");
  ctx.frames(7, kDt);
  EXPECT_TRUE(clips->isPlaying("Take 001"));
  // 7 frames make 1.75 s; three full passes of 0.5 s leave 0.25 s.
  EXPECT_DOUBLE_EQ(clips->clipTime(), 0.25);
}

TEST_F(BabyClips, PlayReplacesTheClipAndStopEndsItBothTraced) {
  clips->play("Take 001");
  clips->play("Excited");
  EXPECT_FALSE(clips->isPlaying("Take 001"));
  clips->stop();
  EXPECT_FALSE(clips->isPlaying());
  // Replacing a clip writes no stop line for the old one; only the explicit stop() does.
  EXPECT_EQ(ctx.trace.linesOf("anim"),
            (std::vector<std::string>{"anim path=Baby op=clip name=Take 001 value=Take 001",
                                      "anim path=Baby op=clip name=Excited value=Excited",
                                      "anim path=Baby op=stop name=Excited value=Excited"}));
}

TEST_F(BabyClips, UnknownClipIsReportedAndLeavesThePlayingOne) {
  clips->play("Excited");
  EXPECT_FALSE(clips->play("Sitting Clap"));
  EXPECT_TRUE(clips->isPlaying("Excited"));
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("no clip 'Sitting Clap'"), std::string::npos) << ctx.errors[0];
}

TEST_F(BabyClips, FrozenAtTimeScaleZero) {
  clips->play("Excited");
  ctx->clock().setTimeScale(0);
  // 2.5 s of unscaled time, well past the 1 s length.
  ctx.frames(10, kDt);
  EXPECT_TRUE(clips->isPlaying("Excited"));
  EXPECT_EQ(clips->clipTime(), 0);
}

// Scene fields; a clip without a length is reported and left out, the rest still play.
TEST(ClipAnimationScene, FieldsDefineTheClipsAndAutoPlay) {
  static int serial = 0;
  // Process id and serial together keep parallel and repeated runs out of each other's folder.
  const fs::path assets =
      fs::temp_directory_path() /
      ("cradle-clips-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
  fs::create_directories(assets / "scenes");
  std::ofstream(assets / "scenes" / "Room.json") << R"({"objects": [
    {"name": "Baby", "components": [{"type": "ClipAnimation",
      "clips": ["Take 001", "Excited", "Sitting Clap"], "lengths": [2, 1],
      "looping": ["Take 001"], "autoPlay": "Take 001"}]}]})";
  {
    // The inner scope destroys the context before its asset folder is removed.
    TestContext ctx(assets);
    registerEngineTypes(ctx->types());
    ASSERT_TRUE(ctx->scenes().loadNow("Room").empty());
    auto* clips = ctx.world().find("Baby")->getComponent<ClipAnimation>();
    // 3 s, longer than the 2 s clip, so it is still playing only because it loops.
    ctx.frames(12, kDt);
    EXPECT_TRUE(clips->isPlaying("Take 001"));
    EXPECT_TRUE(clips->play("Excited"));
    EXPECT_FALSE(clips->play("Sitting Clap"));
    // One error from the load, one from playing the clip that was left out.
    ASSERT_EQ(ctx.errors.size(), 2u);
    EXPECT_NE(ctx.errors[0].find("3 clips but 2 lengths"), std::string::npos) << ctx.errors[0];
  }
  // With an error code, a failed clean-up does not throw.
  std::error_code ec;
  fs::remove_all(assets, ec);
}

}  // namespace
}  // namespace cradle::test
