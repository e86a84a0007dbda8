#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/WavFile.h"

namespace cradle {

namespace {
constexpr std::streamoff kMaxSoundFileBytes = std::streamoff{64} << 20;
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
  samples_.resize(frameCount() * kMixChannels);
}

std::vector<float> toMixFormat(const PcmSound& sound) {
  const size_t channels = static_cast<size_t>(sound.channels);
  const size_t inFrames = channels ? sound.samples.size() / channels : 0;
  if (inFrames == 0) return {};
  const double step = static_cast<double>(sound.sampleRate) / kMixRate;
  const auto outFrames = static_cast<size_t>(std::llround(static_cast<double>(inFrames) / step));
  std::vector<float> out(outFrames * kMixChannels);
  const float* in = sound.samples.data();
  for (size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * step;
    const size_t a = std::min(static_cast<size_t>(at), inFrames - 1);
    const size_t b = std::min(a + 1, inFrames - 1);
    const auto t = static_cast<float>(at - static_cast<double>(a));
    for (size_t c = 0; c < kMixChannels; ++c) {
      const size_t from = channels == 1 ? 0 : c;
      const float x = in[a * channels + from], y = in[b * channels + from];
      out[i * kMixChannels + c] = x + (y - x) * t;
    }
  }
  return out;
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
  result.clip = std::make_unique<AudioClip>(std::move(name), toMixFormat(wav.sound));
  return result;
}

}  // namespace cradle
