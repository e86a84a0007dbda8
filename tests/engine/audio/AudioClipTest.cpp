// Clips: conversion to the mixer's format, loading from files, the cache by name, and the
// clips the game ships.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"
#include "tests/engine/audio/AudioTestFiles.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// The clip as the mixer reads it: interleaved stereo at the mix rate.
std::vector<float> mixed(const PcmSound& sound) {
  // The conversion happens while the clip is built, so reading its samples back shows the result.
  const AudioClip clip("sound", sound);
  std::vector<float> out;
  for (size_t i = 0; i < clip.frameCount(); ++i)
    for (size_t c = 0; c < kMixChannels; ++c)
      out.push_back(clip.sample(i, c));
  return out;
}

std::vector<float> left(const std::vector<float>& stereo) {
  std::vector<float> out;
  // Samples alternate left and right, so the even indices are the left channel.
  for (size_t i = 0; i < stereo.size(); i += 2)
    out.push_back(stereo[i]);
  return out;
}

TEST(ClipConversion, UpsamplesMonoToBothChannelsByInterpolating) {
  // Half the mix rate turns 4 frames into 8. The odd ones are midpoints, such as 0.5 between 0 and
  // 1; the last has no next sample to blend with and repeats -1.
  const std::vector<float> out = mixed({kMixRate / 2, 1, {0, 1, 0, -1}});
  EXPECT_EQ(left(out), (std::vector<float>{0, 0.5f, 1, 0.5f, 0, -0.5f, -1, -1}));
  for (size_t i = 0; i < out.size(); i += 2)
    EXPECT_EQ(out[i], out[i + 1]) << "frame " << i / 2;
}

TEST(ClipConversion, KeepsStereoAtTheMixRateAsItIs) {
  const std::vector<float> in{0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f};
  // Compared without tolerance, as a sound already in the mix format must come through bit for
  // bit.
  EXPECT_EQ(mixed({kMixRate, 2, in}), in);
}

TEST(ClipConversion, DownsamplesKeepingTheDuration) {
  // At double the rate, the 4 stereo frames (1,2) (3,4) (5,6) (7,8) become 2. Frames 0 and 2 are
  // taken as they are, with no averaging of neighbours.
  EXPECT_EQ(mixed({kMixRate * 2, 2, {1, 2, 3, 4, 5, 6, 7, 8}}), (std::vector<float>{1, 2, 5, 6}));
}

TEST(ClipConversion, MixingAddsTheSameSamplesItReads) {
  const AudioClip clip("sound", PcmSound{kMixRate / 2, 1, {0, 1, 0, -1}});
  // Filled with 1, not 0, so that adding to the buffer differs from overwriting it. Six floats
  // hold 3 stereo frames.
  std::vector<float> out(6, 1.f);
  // From clip frame 2, 3 frames at gain 0.5. The clip has 8 frames after conversion, so 2 to 4 lie
  // within it.
  clip.mixInto(2, 3, 0.5f, out.data());
  for (size_t i = 0; i < 3; ++i)
    for (size_t c = 0; c < 2; ++c)
      EXPECT_FLOAT_EQ(out[i * 2 + c], 1 + 0.5f * clip.sample(2 + i, c)) << i << "/" << c;
}

// Without a rate there is no duration to convert, so the clip gets no frames even though samples
// are given.
TEST(ClipConversion, ASoundWithoutARateIsEmpty) {
  EXPECT_EQ(AudioClip("sound", PcmSound{0, 1, {0.5f, 0.5f}}).frameCount(), 0u);
}

class ClipFiles : public ::testing::Test {
 protected:
  TempAssets assets;
};

// 2205 frames become 4410 and last 0.1 s, so the file is at half the 44100 Hz mix rate. The sample
// value 16384 is half of the 16-bit full scale of 32768, which reads as 0.5, checked here on the
// right channel.
TEST_F(ClipFiles, LoadsAFileIntoTheMixFormat) {
  const auto file = assets.writeSound("beep", constantWav(2205, 16384));
  ClipResult result = loadAudioClip(file, "beep");
  ASSERT_TRUE(result.clip) << result.error;
  EXPECT_EQ(result.clip->name(), "beep");
  EXPECT_EQ(result.clip->frameCount(), 4410u);
  EXPECT_DOUBLE_EQ(result.clip->duration(), 0.1);
  EXPECT_FLOAT_EQ(result.clip->sample(0, 1), 0.5f);
}

// A failed load returns no clip and an error beginning with the full path, with different causes
// for a file of the wrong kind and one that is absent.
TEST_F(ClipFiles, ErrorsNameTheFileAndTheCause) {
  const auto garbage = assets.write("sounds/noise.wav", "not audio");
  ClipResult bad = loadAudioClip(garbage, "noise");
  EXPECT_FALSE(bad.clip);
  EXPECT_EQ(bad.error, garbage.string() + ": not a WAVE file (no RIFF/WAVE header)");

  const auto absent = assets.dir / "sounds" / "absent.wav";
  ClipResult missing = loadAudioClip(absent, "absent");
  EXPECT_FALSE(missing.clip);
  EXPECT_EQ(missing.error, absent.string() + ": cannot open the file");
}

TEST_F(ClipFiles, CacheLoadsEachClipOnceByName) {
  assets.writeSound("beep", constantWav(100));
  TestContext ctx(assets.dir);
  const AudioClip* first = ctx->audio().clip("beep");
  ASSERT_NE(first, nullptr);
  // With the file gone, a second read from disk would fail; the same pointer and no error prove
  // that the cache answered.
  std::filesystem::remove(assets.dir / "sounds" / "beep.wav");
  EXPECT_EQ(ctx->audio().clip("beep"), first);
  EXPECT_TRUE(ctx.errors.empty());
}

TEST_F(ClipFiles, ClipThatCannotLoadIsReportedOnce) {
  assets.write("sounds/broken.wav", "RIFF");
  TestContext ctx(assets.dir);
  // Each name is asked for twice, yet two errors are expected: a failure is remembered just as a
  // loaded clip is.
  for (const char* name : {"missing", "broken", "missing", "broken"})
    EXPECT_EQ(ctx->audio().clip(name), nullptr) << name;
  ASSERT_EQ(ctx.errors.size(), 2u);
  EXPECT_NE(ctx.errors[0].find("'missing'"), std::string::npos) << ctx.errors[0];
  EXPECT_NE(ctx.errors[0].find("sounds/missing.wav: cannot open"), std::string::npos);
  EXPECT_NE(ctx.errors[1].find("sounds/broken.wav: not a WAVE file"), std::string::npos)
      << ctx.errors[1];
}

// The name is judged before any file is looked for, so a path that leads to a real file is still
// refused. "./beep" shows that even a path staying inside the folder is not accepted.
TEST_F(ClipFiles, NamesThatLeaveTheSoundsFolderAreRefused) {
  assets.writeSound("beep", constantWav(100));
  TestContext ctx(assets.dir / "scenes");  // "../../sounds/beep" exists from here
  for (const char* name : {"", "../../sounds/beep", "/tmp/beep", "./beep"}) {
    // Cleared on each pass, so the count below belongs to this name alone.
    ctx.errors.clear();
    EXPECT_EQ(ctx->audio().clip(name), nullptr) << name;
    ASSERT_EQ(ctx.errors.size(), 1u) << name;
    EXPECT_NE(ctx.errors[0].find("bad clip name"), std::string::npos) << ctx.errors[0];
  }
}

// The accepted range for one clip's length; both ends are included.
struct ShippedLength {
  const char* clip;
  double atLeast, atMost;  // seconds
};

class ShippedClip : public ::testing::TestWithParam<ShippedLength> {};

// Effects are short; the music is a loop long enough not to be heard repeating.
TEST_P(ShippedClip, LoadsWithItsLength) {
  // Reads the game's own asset folder, not a temporary one, so a missing or damaged shipped sound
  // fails here.
  TestContext ctx(CRADLE_ASSET_DIR);
  const AudioClip* clip = ctx->audio().clip(GetParam().clip);
  // On failure, prints the load error if there is one; the condition avoids reading an empty list.
  ASSERT_NE(clip, nullptr) << (ctx.errors.empty() ? "" : ctx.errors[0]);
  EXPECT_GE(clip->duration(), GetParam().atLeast);
  EXPECT_LE(clip->duration(), GetParam().atMost);
}

// A clip new to the game needs a row here to be checked. The function at the end names each case
// after its clip, so these names must be unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Assets, ShippedClip,
    ::testing::Values(ShippedLength{"pick", 0.01, 2}, ShippedLength{"step", 0.01, 2},
                      ShippedLength{"cry", 0.01, 2}, ShippedLength{"success", 0.01, 2},
                      ShippedLength{"fail", 0.01, 2}, ShippedLength{"click", 0.01, 2},
                      ShippedLength{"splash", 0.01, 2}, ShippedLength{"music", 20, 60}),
    [](const auto& p) { return std::string(p.param.clip); });

}  // namespace
}  // namespace cradle::test
