// The SDL back end on drivers that need no sound card. Skipped where SDL audio cannot start.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

class SdlAudioBackendTest : public ::testing::TestWithParam<const char*> {
 protected:
  // SDL looks at these variables when its audio starts, so they have to be set before a test opens
  // a back end. TearDown removes them so that later tests in the process do not inherit them.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", GetParam(), 1);
    ::setenv("SDL_DISKAUDIOFILE", diskFile().c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
  }
  std::string diskFile() const { return (assets.dir / "out.raw").string(); }
  bool usesDisk() const { return std::string(GetParam()) == "disk"; }

  // Created before SetUp and removed after TearDown, so the disk driver's output path stays valid
  // throughout a test.
  TempAssets assets;
};

TEST_P(SdlAudioBackendTest, OpensTheNamedDriverAndCloses) {
  // Declared before the back end so that it is destroyed after it, since open is handed this
  // mixer.
  Mixer mixer;
  SdlAudioBackend backend;
  const std::string error = backend.open(mixer);
  // Only a failure to start SDL audio skips the test; another error fails it on the next line.
  if (error.starts_with(SdlAudioBackend::kInitFailed)) GTEST_SKIP() << error;
  ASSERT_EQ(error, "");
  EXPECT_TRUE(backend.isOpen());
  EXPECT_EQ(backend.driver(), GetParam());
  if (usesDisk()) {
    EXPECT_TRUE(std::filesystem::exists(diskFile()));
  }
  backend.close();
  EXPECT_FALSE(backend.isOpen());
}

TEST_P(SdlAudioBackendTest, SourcesPlayThroughItAndAreTraced) {
  {
    // A trial run that decides whether to skip. Its scope ends before the real system starts, so
    // the two back ends never exist together.
    Mixer probe;
    SdlAudioBackend backend;
    const std::string error = backend.open(probe);
    if (error.starts_with(SdlAudioBackend::kInitFailed)) GTEST_SKIP() << error;
  }
  assets.writeSound("beep", constantWav(2205));
  TestContext ctx(assets.dir);
  ASSERT_TRUE(ctx->audio().useBackend(std::make_unique<SdlAudioBackend>()))
      << (ctx.errors.empty() ? "" : ctx.errors[0]);
  EXPECT_EQ(ctx->audio().backendName(), "SDL");
  auto* source = ctx.world().createObject("Speaker")->addComponent<AudioSource>();
  // The clip lasts 2205 / 22050 = 0.1 s; looping keeps it from running out before isPlaying is
  // asked.
  source->setLoop(true);
  source->setClip("beep");
  source->play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(ctx.trace.linesOf("sound"), std::vector<std::string>{"sound path=Speaker clip=beep"});
  EXPECT_TRUE(ctx.errors.empty());
}

// The driver names become test name suffixes, which GoogleTest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Drivers, SdlAudioBackendTest, ::testing::Values("disk", "dummy"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace cradle::test
