#pragma once
// Frame timing of a run, for the --stats report: how long frames took on the wall
// clock and how fast the simulation ran compared with real time.

#include <string>
#include <vector>

namespace cradle {

class FrameStats {
 public:
  void addFrame(double wallSeconds);

  long long frames() const { return static_cast<long long>(frameSeconds_.size()); }
  // Nearest-rank percentile (0 < percent <= 100) of frame wall time in seconds; 0 with
  // no frames.
  double percentile(double percent) const;

  // Three lines, each ending in '\n':
  //   frames: 600
  //   frame time p50: 0.012 ms, p99: 0.034 ms, p99.9: 0.051 ms, max: 0.090 ms
  //   game seconds per wall second: 12345.6
  // Figures that cannot be computed (no frames, no wall time) read "n/a".
  std::string report(double gameSeconds, double wallSeconds) const;

 private:
  std::vector<double> sortedFrameSeconds() const;

  std::vector<double> frameSeconds_;
};

}  // namespace cradle
