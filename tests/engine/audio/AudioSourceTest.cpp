// Audio sources through the AudioSystem with the null back end: the "sound" trace, play on
// awake, timing in real time, mute, the global pause, scene files and back-end fallback.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

using Lines = std::vector<std::string>;

// Plays sources inside a context whose asset folder holds one 0.5 s clip, beep. source() creates
// an inactive object, applies the setup and only then activates it, which is when play on awake
// acts. ctx.frames moves time on, by 1/60 s a frame here, and the tests read isPlaying, the voice
// count, the errors and the "sound" trace lines. assets is declared before ctx because ctx is
// built from its folder, and so it also outlives ctx.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() { assets.writeSound("beep", constantWav(11025)); }  // 0.5 s

  // The source is configured before its object becomes active, as a scene file would.
  AudioSource& source(const std::string& name, GameObject* parent = nullptr,
                      const std::function<void(AudioSource&)>& setup = {}) {
    GameObject* object = ctx.world().createObject(name, parent, false);
    auto* added = object->addComponent<AudioSource>();
    // Setup is optional, and calling an empty std::function would throw.
    if (setup) setup(*added);
    object->setActive(true);
    return *added;
  }
  Lines sounds() const { return ctx.trace.linesOf("sound"); }

  TempAssets assets;
  TestContext ctx{assets.dir};
};

// One-shots and play() leave the same line, whatever the volume. The path includes the parent's
// name.
TEST_F(AudioSourceTest, EachStartOfASoundIsTracedWithPathAndClip) {
  GameObject* nursery = ctx.world().createObject("Nursery");
  AudioSource& crib = source("Crib", nursery, [](AudioSource& s) {
    s.setClip("beep");
    s.setPlayOnAwake(false);
  });
  crib.playOneShot("beep", 0.5f);
  crib.playOneShot("beep");
  crib.play();
  // Lines(3, text) is three copies of one line; Lines{text}, used further down, is a list of one.
  EXPECT_EQ(sounds(), Lines(3, "sound path=Nursery/Crib clip=beep"));
  EXPECT_TRUE(ctx.errors.empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEveryActivation) {
  // Play on awake is not set here, so this relies on it being on by default.
  AudioSource& radio = source("Radio", nullptr, [](AudioSource& s) { s.setClip("beep"); });
  EXPECT_EQ(sounds(), Lines{"sound path=Radio clip=beep"});
  EXPECT_TRUE(radio.isPlaying());

  radio.object().setActive(false);
  EXPECT_FALSE(radio.isPlaying()) << "disabling stops the source";
  radio.object().setActive(true);
  // Two lines in total: the second activation started the clip anew.
  EXPECT_EQ(sounds(), Lines(2, "sound path=Radio clip=beep"));
  EXPECT_TRUE(radio.isPlaying());
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeNothingStarts) {
  AudioSource& radio = source("Radio", nullptr, [](AudioSource& s) {
    s.setClip("beep");
    s.setPlayOnAwake(false);
  });
  EXPECT_TRUE(sounds().empty());
  EXPECT_FALSE(radio.isPlaying());
}

// 29 frames of 1/60 s fall short of the 0.5 s clip, 31 pass it.
TEST_F(AudioSourceTest, ClipPlaysForItsDurationInRealTimeWhateverTheTimeScale) {
  AudioSource& radio = source("Radio", nullptr, [](AudioSource& s) { s.setClip("beep"); });
  // Game time stands still from here, so only real time can bring the clip to its end.
  ctx->clock().setTimeScale(0);
  ctx.frames(29);
  EXPECT_TRUE(radio.isPlaying());
  ctx.frames(2);
  EXPECT_FALSE(radio.isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingUntilStopped) {
  AudioSource& radio = source("Radio", nullptr, [](AudioSource& s) {
    s.setClip("beep");
    s.setLoop(true);
  });
  // About 1.67 s, more than three times the clip's length.
  ctx.frames(100);
  EXPECT_TRUE(radio.isPlaying());
  radio.stop();
  EXPECT_FALSE(radio.isPlaying());
}

// Mute silences a source without holding it: the clip starts, is traced and moves on unheard.
// Unmuting after 29 frames does not restart it, so it still ends by frame 31.
TEST_F(AudioSourceTest, MutedSourceStillPlaysAndEndsOnTime) {
  AudioSource& radio = source("Radio", nullptr, [](AudioSource& s) {
    s.setClip("beep");
    s.setMute(true);
  });
  EXPECT_EQ(sounds().size(), 1u);
  ctx.frames(29);
  EXPECT_TRUE(radio.isPlaying());
  radio.setMute(false);
  ctx.frames(2);
  EXPECT_FALSE(radio.isPlaying());
}

TEST_F(AudioSourceTest, GlobalPauseHoldsSourcesAndTheyResumeWhereTheyWere) {
  AudioSource& radio = source("Radio", nullptr, [](AudioSource& s) { s.setClip("beep"); });
  ctx.frames(15);
  ctx->audio().setPaused(true);
  EXPECT_TRUE(ctx->audio().paused());
  // 2 s of pause, four times the clip's length. A held source still counts as playing.
  ctx.frames(120);
  EXPECT_TRUE(radio.isPlaying());
  ctx->audio().setPaused(false);
  // 15 frames before the pause and 14 after make 29, just short of the 30 that fill 0.5 s; the
  // next 2 pass the end. Frames spent paused do not count.
  ctx.frames(14);
  EXPECT_TRUE(radio.isPlaying());
  ctx.frames(2);
  EXPECT_FALSE(radio.isPlaying());
}

// Footsteps while the sound is off: each is traced, none is held for later.
TEST_F(AudioSourceTest, OneShotsDuringThePauseAreNotHeldForLater) {
  AudioSource& feet = source("Feet", nullptr, [](AudioSource& s) {
    s.setClip("beep");
    s.setPlayOnAwake(false);
  });
  ctx->audio().setPaused(true);
  for (int i = 0; i < 50; ++i) {
    feet.playOneShot("beep");
    ctx.frames(1);
  }
  // The trace records each request even though the pause keeps it silent.
  EXPECT_EQ(sounds().size(), 50u);
  ctx->audio().setPaused(false);
  feet.playOneShot("beep");
  // Had the paused steps been queued, all 51 would sound at once here.
  EXPECT_EQ(ctx->audio().voiceCount(), 1u) << "only the step after the pause plays";
}

// Activation, play() and the one-shot all ask for the missing clip, but it is reported once.
// Nothing is traced, since a line stands for a sound that did start.
TEST_F(AudioSourceTest, MissingClipIsReportedOnceAndPlaysNothing) {
  AudioSource& radio = source("Radio", nullptr, [](AudioSource& s) { s.setClip("lullaby"); });
  radio.play();
  radio.playOneShot("lullaby");
  EXPECT_FALSE(radio.isPlaying());
  EXPECT_TRUE(sounds().empty());
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("sounds/lullaby.wav"), std::string::npos) << ctx.errors[0];
}

TEST_F(AudioSourceTest, SceneFileConfiguresTheSourceAndItsOperationsRunByName) {
  assets.write("scenes/Nursery.json", R"({"objects": [{"name": "Radio", "components": [
      {"type": "AudioSource", "clip": "beep", "volume": 0.25, "loop": true, "mute": true}]}]})");
  // The scene names its components by type, so the types have to be registered before it is
  // loaded.
  registerEngineTypes(ctx->types());
  ASSERT_TRUE(ctx->scenes().loadNow("Nursery").empty());
  auto* radio = ctx.world().findPath("Radio")->getComponent<AudioSource>();
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(radio->clip(), "beep");
  EXPECT_FLOAT_EQ(radio->volume(), 0.25f);
  EXPECT_TRUE(radio->loop());
  EXPECT_TRUE(radio->mute());
  // Not given in the scene file, so this is the default.
  EXPECT_TRUE(radio->playOnAwake());
  EXPECT_TRUE(radio->isPlaying());

  const ComponentType& type = AudioSource::staticType();
  // Operations are looked up by name and take their argument as text, which for PlayOneShot is the
  // clip.
  EXPECT_EQ(type.op("Stop")->call(*radio, ""), "");
  EXPECT_FALSE(radio->isPlaying());
  EXPECT_EQ(type.op("PlayOneShot")->call(*radio, "beep"), "");
  EXPECT_EQ(type.op("Play")->call(*radio, ""), "");
  EXPECT_TRUE(radio->isPlaying());
  // One line each from activation, PlayOneShot and Play; Stop adds none.
  EXPECT_EQ(sounds(), Lines(3, "sound path=Radio clip=beep"));
}

// A sound read from disk in the frame that first plays it makes that frame slow: the load
// reads the clips of every source, active or not (a missing one is named there).
TEST_F(AudioSourceTest, SceneLoadReadsTheClipsOfInactiveSourcesToo) {
  assets.write("scenes/Nursery.json", R"({"objects": [
      {"name": "Cry", "active": false, "components": [{"type": "AudioSource", "clip": "beep"}]},
      {"name": "Lullaby", "active": false,
       "components": [{"type": "AudioSource", "clip": "lullaby"}]}]})");
  registerEngineTypes(ctx->types());
  ASSERT_TRUE(ctx->scenes().loadNow("Nursery").empty());
  // Both objects are still inactive, so this error can only come from the load reading their
  // clips. beep was found and adds no error.
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("sounds/lullaby.wav"), std::string::npos) << ctx.errors[0];
  // With the file gone, the sound below has to come from what the load kept.
  std::filesystem::remove(assets.dir / "sounds" / "beep.wav");
  ctx.world().findPath("Cry")->setActive(true);
  EXPECT_EQ(sounds(), Lines{"sound path=Cry clip=beep"}) << "played from memory";
  EXPECT_EQ(ctx.errors.size(), 1u);
}

// A back end that cannot be opened: the text returned by open() is the reason, which the audio
// system puts into its error.
class RefusingBackend final : public AudioBackend {
 public:
  std::string_view name() const override { return "refusing"; }
  std::string open(Mixer&) override { return "no device here"; }
  void close() override {}
};

TEST_F(AudioSourceTest, BackEndThatFailsToOpenLeavesTheNullBackEndPlaying) {
  AudioSource& radio = source("Radio", nullptr, [](AudioSource& s) { s.setClip("beep"); });
  ctx.frames(10);
  // Ownership of the back end passes to the audio system. The call returns false, yet playback
  // goes on with the null one.
  EXPECT_FALSE(ctx->audio().useBackend(std::make_unique<RefusingBackend>()));
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("the refusing back end failed to open: no device here"),
            std::string::npos)
      << ctx.errors[0];
  EXPECT_EQ(ctx->audio().backendName(), "null");
  // 10 frames before the failed switch and 19 after make 29, so the clip is still playing; 2 more
  // pass its end. A voice restarted by the switch would still be playing then.
  ctx.frames(19);
  EXPECT_TRUE(radio.isPlaying()) << "the voice carries over to the new back end";
  ctx.frames(2);
  EXPECT_FALSE(radio.isPlaying());
}

}  // namespace
}  // namespace cradle::test
