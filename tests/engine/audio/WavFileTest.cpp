// Decoding WAV bytes: every supported layout, the chunks we skip, and every way a file can be
// broken.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tests/engine/audio/AudioTestFiles.h"

namespace cradle::test {
namespace {

// The values are raw samples with channels interleaved; expected holds the same samples after
// scaling to the range -1 to 1.
struct DecodeCase {
  std::string name;
  Format format;
  std::vector<int> values;
  std::vector<float> expected;
};

class WavDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(WavDecode, GivesSamplesInFullScaleRangeWithFormat) {
  const DecodeCase& c = GetParam();
  WavResult result = parseWav(wav(c.format, c.values));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.sound.sampleRate, c.format.rate);
  EXPECT_EQ(result.sound.channels, c.format.channels);
  // Stops the test on a wrong count, since the loop below indexes both vectors.
  ASSERT_EQ(result.sound.samples.size(), c.expected.size());
  for (size_t i = 0; i < c.expected.size(); ++i)
    EXPECT_FLOAT_EQ(result.sound.samples[i], c.expected[i]) << "sample " << i;
}

// 8-bit samples are unsigned around 128, so 0 gives (0 - 128) / 128 = -1 and 192 gives 0.5. 16-bit
// samples are signed and divided by 32768, so the largest, 32767, stays just below 1. In the
// partial case, three values make one and a half stereo frames, and only the first two survive.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WavDecode,
    ::testing::Values(
        DecodeCase{"Mono8", {1, 8000, 8}, {0, 128, 255, 192}, {-1, 0, 127.f / 128, 0.5f}},
        DecodeCase{"Stereo8", {2, 11025, 8}, {64, 192, 128, 0}, {-0.5f, 0.5f, 0, -1}},
        DecodeCase{
            "Mono16", {1, 22050, 16}, {-32768, 0, 16384, 32767}, {-1, 0, 0.5f, 32767.f / 32768}},
        DecodeCase{
            "Stereo16", {2, 48000, 16}, {-16384, 16384, 8192, -8192}, {-0.5f, 0.5f, 0.25f, -0.25f}},
        // A partial last frame is dropped, not misread as the start of another.
        DecodeCase{"Stereo16PartialFrame",
                   {2, 44100, 16},
                   {100, 200, 300},
                   {100.f / 32768, 200.f / 32768}}),
    [](const auto& test) { return test.param.name; });

TEST(WavFile, SkipsOtherChunksIncludingOddSizedOnes) {
  // The 3-byte and 5-byte bodies are each followed by a pad byte. A parser that moved on by the
  // declared size alone would look for the next header one byte too early.
  const Bytes bytes = riff({chunk("LIST", {'a', 'b', 'c'}), chunk("fmt ", fmtBody({})),
                            chunk("cue ", Bytes(5, 0)), chunk("data", pcm(16, {16384}))});
  WavResult result = parseWav(bytes);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.sound.samples, std::vector<float>{0.5f});
}

TEST(WavFile, ReadsTheExtensibleHeaderOfIntegerPcm) {
  // This encoding value says that the real one stands in the extension appended below, after the
  // 16 bytes of the plain header.
  Bytes body = fmtBody({.encoding = 0xFFFE});
  put16(body, 22);   // extension size
  put16(body, 16);   // valid bits
  put32(body, 0x4);  // speaker mask
  put16(body, 1);    // subformat: integer PCM, then the rest of its identifier
  // Completes the 16-byte identifier, which makes the extension 2 + 4 + 2 + 14 = 22 bytes, as
  // declared. Its tail is zero here, and the file must still be accepted.
  body.resize(body.size() + 14, 0);
  WavResult result = parseWav(riff({chunk("fmt ", body), chunk("data", pcm(16, {-16384}))}));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.sound.samples, std::vector<float>{-0.5f});
}

// The error is a fragment that the message has to contain, not the whole message.
struct BrokenCase {
  std::string name;
  Bytes bytes;
  std::string error;
};

class WavBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(WavBroken, IsRefusedWithTheCause) {
  WavResult result = parseWav(GetParam().bytes);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
}

// The data is two 16-bit samples whatever the format claims, so the refusal has to come from the
// fmt fields.
Bytes withFormat(const Format& f) {
  return riff({chunk("fmt ", fmtBody(f)), chunk("data", pcm(16, {1, 2}))});
}

// The sizes written inside the file stay as they were, which is what makes it truncated. The drop
// must not exceed the size, or the unsigned subtraction wraps.
Bytes truncated(Bytes bytes, size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

// Named because the begin and end iterators must come from the same string object.
const std::string kGarbage = "this is plain text, not audio at all";

// TruncatedData cuts 10 of the 100 * 2 = 200 sample bytes. TruncatedChunkHeader starts from 12 +
// 24 + 10 = 46 bytes and keeps 16, so only the four tag bytes of the chunk at byte 12 remain.
// BlockSize declares 3 where one 16-bit channel needs 2.
INSTANTIATE_TEST_SUITE_P(
    Files, WavBroken,
    ::testing::Values(
        BrokenCase{"Empty", {}, "not a WAVE file"},
        BrokenCase{"Garbage", Bytes(kGarbage.begin(), kGarbage.end()), "not a WAVE file"},
        BrokenCase{"NoChunks", riff({}), "no fmt chunk"},
        BrokenCase{"NoData", riff({chunk("fmt ", fmtBody({}))}), "no data chunk"},
        BrokenCase{"DataFirst", riff({chunk("data", pcm(16, {1})), chunk("fmt ", fmtBody({}))}),
                   "data chunk before the fmt chunk"},
        BrokenCase{"EmptyData", riff({chunk("fmt ", fmtBody({})), chunk("data", {})}),
                   "no samples"},
        BrokenCase{"TruncatedData", truncated(constantWav(100), 10),
                   "truncated 'data' chunk: 200 bytes declared, 190 present"},
        BrokenCase{"TruncatedChunkHeader", truncated(constantWav(1), 30),
                   "truncated chunk header (at byte 12)"},
        BrokenCase{"ShortFmt", riff({chunk("fmt ", Bytes(10, 0))}), "fmt chunk too short"},
        BrokenCase{"Float", withFormat({.bits = 32, .encoding = 3}),
                   "unsupported sample encoding 3"},
        BrokenCase{"Bits24", withFormat({.bits = 24}), "unsupported 24-bit samples"},
        BrokenCase{"SixChannels", withFormat({.channels = 6}), "unsupported channel count 6"},
        BrokenCase{"ZeroRate", withFormat({.rate = 0}), "bad sample rate 0"},
        BrokenCase{"BlockSize", withFormat({.blockAlign = 3}), "block size 3 does not match"}),
    [](const auto& test) { return test.param.name; });

// Reads past the end would show under the address sanitizer.
TEST(WavFile, EveryCutShortCopyOfAGoodFileIsAnError) {
  // The file is 12 + 24 + 8 + 12 = 56 bytes. Its data size is even, so no pad byte ends it, and
  // even the 55-byte copy lacks part of a sample.
  const Bytes good = wav({.channels = 2}, {1, 2, 3, 4, 5, 6});
  // Shows that the failures below come from the cutting and not from the file itself.
  ASSERT_TRUE(parseWav(good).ok());
  for (size_t size = 0; size < good.size(); ++size) {
    const Bytes cut(good.begin(), good.begin() + static_cast<long>(size));
    EXPECT_FALSE(parseWav(cut).ok()) << "cut to " << size << " bytes";
  }
}

}  // namespace
}  // namespace cradle::test
