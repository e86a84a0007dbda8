#pragma once
// Sums the playing voices into interleaved stereo at kMixRate. The game thread starts, stops
// and changes voices while an audio thread may be pulling samples, so every call locks.

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace cradle {

using VoiceId = std::uint64_t;  // 0 is no voice

struct VoiceSettings {
  float gain = 1;  // clamped to 0..1
  bool loop = false;
  bool muted = false;  // a muted voice keeps moving through its clip in silence
};

class Mixer {
 public:
  // Room for the voices a scene plays at once, so footsteps and one-shots do not allocate.
  Mixer() { voices_.reserve(32); }

  // The clip must outlive the voice. An empty clip starts nothing and gives 0.
  VoiceId play(const AudioClip& clip, VoiceSettings settings);
  void stop(VoiceId id);
  void configure(VoiceId id, VoiceSettings settings);
  // False once a clip that does not loop has played to its end, or after stop().
  bool playing(VoiceId id) const;
  size_t voiceCount() const;

  // While paused every voice holds its position and the output is silent.
  void setPaused(bool paused);
  bool paused() const;

  // Overwrites out (interleaved stereo, whole frames) with the mix, clamped to -1..1.
  void mix(std::span<float> out);
  // Moves every voice on as mix() would, without producing samples.
  void advance(std::uint64_t frames);

 private:
  struct Voice {
    VoiceId id;
    const AudioClip* clip;
    size_t frame;
    VoiceSettings settings;
  };

  // Moves a voice on by up to frames, adding its samples into out unless out is null.
  static void step(Voice& voice, size_t frames, float* out);
  void dropFinished();

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  bool paused_ = false;
};

}  // namespace cradle
