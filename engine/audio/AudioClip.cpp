#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/audio/WavFile.h"

namespace cradle {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
  samples_.resize(frameCount() * kMixChannels);
}

std::vector<float> toMixFormat(const PcmSound& sound) {
  const size_t channels = static_cast<size_t>(sound.channels);
  const size_t inFrames = channels ? sound.samples.size() / channels : 0;
  if (inFrames == 0) return {};
  auto in = [&](size_t frame, size_t channel) {
    return sound.samples[frame * channels + (channels == 1 ? 0 : channel)];
  };
  const double step = static_cast<double>(sound.sampleRate) / kMixRate;
  const auto outFrames = static_cast<size_t>(std::llround(static_cast<double>(inFrames) / step));
  std::vector<float> out;
  out.reserve(outFrames * kMixChannels);
  for (size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * step;
    const size_t a = std::min(static_cast<size_t>(at), inFrames - 1);
    const size_t b = std::min(a + 1, inFrames - 1);
    const auto t = static_cast<float>(at - static_cast<double>(a));
    for (size_t c = 0; c < kMixChannels; ++c)
      out.push_back(in(a, c) + (in(b, c) - in(a, c)) * t);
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
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream),
                                  std::istreambuf_iterator<char>()};
  if (stream.bad()) {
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
