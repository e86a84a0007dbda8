#pragma once
// A sound as the mixer reads it: kMixRate frames per second, stereo, float. The samples stay
// at the file's own rate and channel count (a mono 22 kHz lullaby takes a quarter of the
// room) and are read through linear interpolation, mono spread to both channels.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

namespace cradle {

constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;

class AudioClip {
 public:
  // samples: interleaved stereo frames at kMixRate.
  AudioClip(std::string name, std::vector<float> samples);
  AudioClip(std::string name, PcmSound sound);

  const std::string& name() const { return name_; }
  // Frames at kMixRate.
  size_t frameCount() const { return frames_; }
  double duration() const { return static_cast<double>(frameCount()) / kMixRate; }

  // Mix frame `frame` of channel 0 (left) or 1 (right).
  float sample(size_t frame, size_t channel) const;
  // Adds `frames` mix frames from `first` on, times `gain`, into interleaved stereo `out`.
  void mixInto(size_t first, size_t frames, float gain, float* out) const;

 private:
  // The source frames a mix frame lies between, and how far along.
  struct Between {
    size_t a, b;
    float t;
  };
  Between between(size_t frame) const;
  float blend(const Between& at, size_t channel) const;

  std::string name_;
  PcmSound sound_;
  size_t inFrames_ = 0;
  double step_ = 1;  // source frames per mix frame
  size_t frames_ = 0;
};

struct ClipResult {
  std::unique_ptr<AudioClip> clip;  // empty on failure
  std::string error;                // "<file>: <cause>"
};

ClipResult loadAudioClip(const std::filesystem::path& file, std::string name);

}  // namespace cradle
