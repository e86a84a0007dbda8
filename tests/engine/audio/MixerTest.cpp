// The mixer at sample level: gain, mute, pause, loops and overlapping voices.

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Mixer.h"

namespace cradle::test {
namespace {

using Frames = std::vector<float>;  // the left channel of each frame

class MixerTest : public ::testing::Test {
 protected:
  // Left channel 0.1, 0.2, 0.3, 0.4; the right channel is its negative.
  AudioClip ramp{"ramp", {0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f, 0.4f, -0.4f}};
  // Two frames with equal channels, so this clip cannot go through mix(), which expects opposite
  // ones.
  AudioClip loud{"loud", {0.8f, 0.8f, 0.8f, 0.8f}};
  Mixer mixer;

  Frames mix(size_t frames) {
    // Starting from 99 exposes frames the mixer leaves unwritten: 99 on both sides fails the check
    // that right is the negative of left.
    std::vector<float> out(frames * kMixChannels, 99.f);
    mixer.mix(out);
    Frames leftChannel;
    for (size_t i = 0; i < frames; ++i) {
      EXPECT_FLOAT_EQ(out[i * 2 + 1], -out[i * 2]) << "channels of frame " << i;
      leftChannel.push_back(out[i * 2]);
    }
    return leftChannel;
  }
};

void expectFrames(const Frames& actual, const Frames& expected) {
  // A size mismatch returns from this helper at once, so the loop cannot index past the end of
  // actual.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-6) << "frame " << i;
}

TEST_F(MixerTest, PlaysAClipAtItsGainThenEndsInSilence) {
  VoiceId voice = mixer.play(ramp, {.gain = 0.5f});
  // The clip has four frames, so the last two must be written as zeros.
  expectFrames(mix(6), {0.05f, 0.1f, 0.15f, 0.2f, 0, 0});
  EXPECT_FALSE(mixer.playing(voice));
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(MixerTest, LoopWrapsInsideOneBufferAndAcrossBuffers) {
  VoiceId voice = mixer.play(ramp, {.loop = true});
  // Six frames of a four-frame loop stop at position 2, so the next buffer has to begin with 0.3.
  expectFrames(mix(6), {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f});
  expectFrames(mix(3), {0.3f, 0.4f, 0.1f});
  EXPECT_TRUE(mixer.playing(voice));
}

TEST_F(MixerTest, MutedVoiceIsSilentButKeepsMoving) {
  VoiceId voice = mixer.play(ramp, {.muted = true});
  expectFrames(mix(2), {0, 0});
  // The default settings unmute the voice. It moved two frames while muted, so it goes on at 0.3
  // and runs out after 0.4.
  mixer.configure(voice, {});
  expectFrames(mix(3), {0.3f, 0.4f, 0});
}

TEST_F(MixerTest, PauseHoldsEveryVoiceWhereItIsAndResumesThere) {
  VoiceId voice = mixer.play(ramp, {});
  expectFrames(mix(1), {0.1f});
  mixer.setPaused(true);
  expectFrames(mix(3), {0, 0, 0});
  // Far more than the clip's four frames, so a voice that moved during the pause would have ended.
  mixer.advance(1000);
  EXPECT_TRUE(mixer.playing(voice));
  mixer.setPaused(false);
  expectFrames(mix(4), {0.2f, 0.3f, 0.4f, 0});
}

TEST_F(MixerTest, OneShotOverlapsAPlayingClip) {
  mixer.play(ramp, {.loop = true});
  expectFrames(mix(2), {0.1f, 0.2f});
  mixer.play(ramp, {.gain = 0.5f});
  // The loop is at position 2 when the one-shot starts at 0, which gives four sums. The loop then
  // goes on alone, and the finished one-shot is no longer counted.
  expectFrames(mix(6), {0.3f + 0.05f, 0.4f + 0.1f, 0.1f + 0.15f, 0.2f + 0.2f, 0.3f, 0.4f});
  EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST_F(MixerTest, StopSilencesOnlyThatVoice) {
  VoiceId first = mixer.play(ramp, {});
  VoiceId second = mixer.play(ramp, {.gain = 0.5f});
  mixer.stop(first);
  expectFrames(mix(2), {0.05f, 0.1f});
  EXPECT_FALSE(mixer.playing(first));
  EXPECT_TRUE(mixer.playing(second));
}

TEST_F(MixerTest, SumIsClampedToFullScaleAndGainToOne) {
  std::vector<float> out(4);
  mixer.play(loud, {.gain = 3});
  mixer.play(loud, {});
  mixer.mix(out);
  EXPECT_EQ(out, (std::vector<float>{1, 1, 1, 1}));
  // Both earlier voices ended with their two frames, so this one is alone. 0.8 shows that the gain
  // itself was cut to 1; clamping only the sum of 0.8 * 3 would give 1.
  mixer.play(loud, {.gain = 3});
  mixer.mix(out);
  EXPECT_EQ(out, (std::vector<float>{0.8f, 0.8f, 0.8f, 0.8f}));
}

TEST_F(MixerTest, AdvanceMovesVoicesAsMixingWould) {
  VoiceId once = mixer.play(ramp, {});
  VoiceId looped = mixer.play(ramp, {.gain = 0.5f, .loop = true});
  mixer.advance(2);
  expectFrames(mix(1), {0.3f + 0.15f});
  // The loop stands at position 3 after the two frames advanced and the one mixed. Another 4002
  // frames take it to (3 + 4002) % 4 = 1, where 0.2 * 0.5 gives 0.1.
  mixer.advance(4 * 1000 + 2);  // whole laps and then two frames
  EXPECT_FALSE(mixer.playing(once));
  EXPECT_TRUE(mixer.playing(looped));
  expectFrames(mix(1), {0.1f});
}

TEST_F(MixerTest, EmptyClipStartsNothing) {
  AudioClip empty{"empty", std::vector<float>{}};
  // Id 0 stands for no voice. Looping is requested because a clip without frames has no position
  // to wrap to.
  EXPECT_EQ(mixer.play(empty, {.loop = true}), 0u);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

}  // namespace
}  // namespace cradle::test
