/*
 * Loads WAV files into clips and lets the mixer read them at its own rate, whatever rate the
 * samples are stored at. The constructor works out the length in mix frames once; after that,
 * between maps a mix frame to two neighbouring source frames and blend interpolates them. Loading
 * yields a clip only when both the read and the parse succeed, and otherwise an error text.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace cradle {

namespace {
constexpr std::streamoff kMaxSoundFileBytes = std::streamoff{64} << 20;
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : AudioClip(std::move(name), PcmSound{kMixRate, kMixChannels, std::move(samples)}) {}

AudioClip::AudioClip(std::string name, PcmSound sound)
    : name_(std::move(name)), sound_(std::move(sound)) {
  const auto channels = static_cast<size_t>(sound_.channels);
  // No channels or no sample rate counts as no frames, which avoids dividing by zero and leaves
  // frames_ at 0.
  inFrames_ = channels && sound_.sampleRate > 0 ? sound_.samples.size() / channels : 0;
  if (inFrames_ == 0) return;
  // At 22050 Hz the step is 0.5, so 22050 source frames become 44100 mix frames.
  step_ = static_cast<double>(sound_.sampleRate) / kMixRate;
  frames_ = static_cast<size_t>(std::llround(static_cast<double>(inFrames_) / step_));
}

// Needs at least one source frame, or inFrames_ - 1 wraps round. Both indexes stop at the last
// frame, so the end repeats the final sample. With a step of 0.5, frame 3 lies at 1.5: a = 1, b =
// 2, t = 0.5.
AudioClip::Between AudioClip::between(size_t frame) const {
  const double at = static_cast<double>(frame) * step_;
  const size_t a = std::min(static_cast<size_t>(at), inFrames_ - 1);
  return {a, std::min(a + 1, inFrames_ - 1), static_cast<float>(at - static_cast<double>(a))};
}

float AudioClip::blend(const Between& at, size_t channel) const {
  const auto channels = static_cast<size_t>(sound_.channels);
  const size_t from = channels == 1 ? 0 : channel;
  const float x = sound_.samples[at.a * channels + from];
  const float y = sound_.samples[at.b * channels + from];
  return x + (y - x) * at.t;
}

float AudioClip::sample(size_t frame, size_t channel) const {
  return blend(between(frame), channel);
}

// The range must lie within frameCount(), because the direct path for matching formats indexes the
// samples without clamping.
void AudioClip::mixInto(size_t first, size_t frames, float gain, float* out) const {
  if (sound_.sampleRate == kMixRate && sound_.channels == kMixChannels) {
    const float* from = sound_.samples.data() + first * kMixChannels;
    for (size_t i = 0; i < frames * kMixChannels; ++i)
      out[i] += from[i] * gain;
    return;
  }
  for (size_t i = 0; i < frames; ++i) {
    const Between at = between(first + i);
    for (size_t c = 0; c < kMixChannels; ++c)
      out[i * kMixChannels + c] += blend(at, c) * gain;
  }
}

ClipResult loadAudioClip(const std::filesystem::path& file, std::string name) {
  ClipResult result;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    result.error = file.string() + ": cannot open the file";
    return result;
  }
  // One read of the whole file: sounds are loaded when first played, during a frame.
  stream.seekg(0, std::ios::end);
  const std::streamoff size = stream.tellg();
  stream.seekg(0, std::ios::beg);
  if (size > kMaxSoundFileBytes) {
    result.error = file.string() + ": larger than 64 MB";
    return result;
  }
  // A failed tellg gives -1, which passes the size limit; it becomes an empty buffer here and is
  // reported as a failed read below.
  std::vector<std::uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
  stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (size < 0 || stream.bad() || stream.gcount() != static_cast<std::streamsize>(bytes.size())) {
    result.error = file.string() + ": read failed";
    return result;
  }
  WavResult wav = parseWav(bytes);
  if (!wav.ok()) {
    result.error = file.string() + ": " + wav.error;
    return result;
  }
  result.clip = std::make_unique<AudioClip>(std::move(name), std::move(wav.sound));
  return result;
}

}  // namespace cradle
