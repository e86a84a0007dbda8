#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"

namespace cradle {

std::string NullAudioBackend::open(Mixer& mixer) {
  mixer_ = &mixer;
  openedAt_ = clock_.realTime();
  framesDone_ = 0;
  return {};
}

void NullAudioBackend::sync() {
  if (!mixer_) return;
  // Counting from the opening time, not per call, keeps rounding from drifting.
  const std::uint64_t due = framesSinceOpen();
  if (due > framesDone_) mixer_->advance(due - framesDone_);
  framesDone_ = due;
}

std::uint64_t NullAudioBackend::framesSinceOpen() const {
  const double seconds = clock_.realTime() - openedAt_;
  // The tolerance keeps sums of frame times such as 30 x 1/60 s from landing a frame short.
  return seconds > 0 ? static_cast<std::uint64_t>(std::floor(seconds * kMixRate + 1e-6)) : 0;
}

}  // namespace cradle
