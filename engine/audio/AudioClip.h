#pragma once
// A sound held in the mixer's format (kMixRate frames per second, stereo, float), ready to
// play without conversion on the audio thread.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace cradle {

struct PcmSound;

constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;

class AudioClip {
 public:
  // samples: interleaved stereo frames at kMixRate.
  AudioClip(std::string name, std::vector<float> samples);

  const std::string& name() const { return name_; }
  std::span<const float> samples() const { return samples_; }
  size_t frameCount() const { return samples_.size() / kMixChannels; }
  double duration() const { return static_cast<double>(frameCount()) / kMixRate; }

 private:
  std::string name_;
  std::vector<float> samples_;
};

// Resamples (linearly) and spreads mono to both channels.
std::vector<float> toMixFormat(const PcmSound& sound);

struct ClipResult {
  std::unique_ptr<AudioClip> clip;  // empty on failure
  std::string error;                // "<file>: <cause>"
};

ClipResult loadAudioClip(const std::filesystem::path& file, std::string name);

}  // namespace cradle
