#include "engine/session/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cradle {

namespace {

double nearestRank(const std::vector<double>& sorted, double percent) {
  if (sorted.empty()) return 0;
  // A percent such as 4.4 is inexact in binary, so an exact rank (4.4% of 750 = 33) can
  // come out a hair above; the margin keeps it from rounding up to the next rank.
  auto n = static_cast<double>(sorted.size());
  auto rank = static_cast<std::size_t>(std::ceil(percent * n / 100 - 1e-9));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

void FrameStats::addFrame(double wallSeconds) {
  frameSeconds_.push_back(wallSeconds);
}

double FrameStats::percentile(double percent) const {
  return nearestRank(sortedFrameSeconds(), percent);
}

std::string FrameStats::report(double gameSeconds, double wallSeconds) const {
  std::string text = "frames: " + std::to_string(frames()) + "\n";
  if (frameSeconds_.empty()) {
    text += "frame time p50: n/a, p99: n/a, p99.9: n/a, max: n/a\n";
  } else {
    std::vector<double> sorted = sortedFrameSeconds();
    text += "frame time p50: " + fixed(nearestRank(sorted, 50) * 1000, 3) +
            " ms, p99: " + fixed(nearestRank(sorted, 99) * 1000, 3) +
            " ms, p99.9: " + fixed(nearestRank(sorted, 99.9) * 1000, 3) +
            " ms, max: " + fixed(sorted.back() * 1000, 3) + " ms\n";
  }
  text += "game seconds per wall second: " +
          (wallSeconds > 0 ? fixed(gameSeconds / wallSeconds, 1) : std::string("n/a")) + "\n";
  return text;
}

std::vector<double> FrameStats::sortedFrameSeconds() const {
  std::vector<double> sorted = frameSeconds_;
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

}  // namespace cradle
