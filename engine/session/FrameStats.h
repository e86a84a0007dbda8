#pragma once
// Frame timing of a run, for the --stats report: how long frames took on the wall
// clock and how fast the simulation ran compared with real time. Frame times go into a
// fixed histogram of buckets 1 % wide (1 us to about 3 minutes), so a run of any length
// keeps the same few kilobytes.

#include <array>
#include <cstddef>
#include <string>

namespace cradle {

class FrameStats {
 public:
  void addFrame(double wallSeconds);

  long long frames() const { return frames_; }
  // Nearest-rank percentile (0 < percent <= 100) of frame wall time in seconds; 0 with
  // no frames. It is the longest frame of the bucket holding that rank: exact when no other
  // frame shares the bucket, else at most 1 % above.
  double percentile(double percent) const;

  // Three lines, each ending in '\n':
  //   frames: 600
  //   frame time p50: 0.012 ms, p99: 0.034 ms, p99.9: 0.051 ms, max: 0.090 ms
  //   game seconds per wall second: 12345.6
  // Figures that cannot be computed (no frames, no wall time) read "n/a".
  std::string report(double gameSeconds, double wallSeconds) const;

 private:
  static constexpr std::size_t kBuckets = 2000;

  std::array<long long, kBuckets> counts_{};
  std::array<double, kBuckets> longest_{};
  long long frames_ = 0;
};

}  // namespace cradle
