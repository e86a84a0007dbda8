#pragma once
// Reads RIFF WAVE files holding integer PCM: 8-bit unsigned or 16-bit signed, mono or
// stereo, at any sample rate. Other chunks (LIST, cue, ...) are skipped.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace cradle {

struct PcmSound {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved, -1..1
};

struct WavResult {
  PcmSound sound;     // meaningful only when ok()
  std::string error;  // what is wrong and at which byte offset

  bool ok() const { return error.empty(); }
};

WavResult parseWav(std::span<const std::uint8_t> bytes);

}  // namespace cradle
