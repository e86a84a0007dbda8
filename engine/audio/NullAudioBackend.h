#pragma once
// The silent back end of headless runs and tests. It plays nothing, but voices move through
// their clips in the clock's real time (as a sound card would, untouched by the time scale),
// so a clip stops playing after its duration. Real time advances only with frames, which
// keeps runs deterministic.

#include <cstdint>

#include "engine/audio/AudioBackend.h"

namespace cradle {

class Clock;

class NullAudioBackend final : public AudioBackend {
 public:
  explicit NullAudioBackend(const Clock& clock) : clock_(clock) {}

  std::string_view name() const override { return "null"; }
  std::string open(Mixer& mixer) override;
  void close() override { mixer_ = nullptr; }
  void sync() override;

 private:
  std::uint64_t framesSinceOpen() const;

  const Clock& clock_;
  Mixer* mixer_ = nullptr;
  double openedAt_ = 0;
  std::uint64_t framesDone_ = 0;
};

}  // namespace cradle
