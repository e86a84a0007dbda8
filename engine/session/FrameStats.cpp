#include "engine/session/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cradle {

namespace {

constexpr double kSmallest = 1e-6;  // frames shorter than this share bucket 0
constexpr double kGrowth = 1.01;

std::size_t bucketOf(double seconds, std::size_t buckets) {
  if (!(seconds >= kSmallest)) return 0;  // also NaN
  const double index = std::floor(std::log(seconds / kSmallest) / std::log(kGrowth)) + 1;
  return static_cast<std::size_t>(std::min(index, static_cast<double>(buckets - 1)));
}

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

void FrameStats::addFrame(double wallSeconds) {
  const std::size_t bucket = bucketOf(wallSeconds, kBuckets);
  ++counts_[bucket];
  longest_[bucket] = std::max(longest_[bucket], wallSeconds);
  ++frames_;
}

double FrameStats::percentile(double percent) const {
  if (frames_ == 0) return 0;
  // A percent such as 4.4 is inexact in binary, so an exact rank (4.4% of 750 = 33) can
  // come out a hair above; the margin keeps it from rounding up to the next rank.
  const auto n = static_cast<double>(frames_);
  const auto rank = std::clamp<long long>(
      static_cast<long long>(std::ceil(percent * n / 100 - 1e-9)), 1, frames_);
  long long seen = 0;
  for (std::size_t b = 0; b < kBuckets; ++b) {
    seen += counts_[b];
    if (seen >= rank) return longest_[b];
  }
  return longest_[kBuckets - 1];
}

std::string FrameStats::report(double gameSeconds, double wallSeconds) const {
  std::string text = "frames: " + std::to_string(frames()) + "\n";
  if (frames_ == 0) {
    text += "frame time p50: n/a, p99: n/a, p99.9: n/a, max: n/a\n";
  } else {
    text += "frame time p50: " + fixed(percentile(50) * 1000, 3) +
            " ms, p99: " + fixed(percentile(99) * 1000, 3) +
            " ms, p99.9: " + fixed(percentile(99.9) * 1000, 3) +
            " ms, max: " + fixed(percentile(100) * 1000, 3) + " ms\n";
  }
  text += "game seconds per wall second: " +
          (wallSeconds > 0 ? fixed(gameSeconds / wallSeconds, 1) : std::string("n/a")) + "\n";
  return text;
}

}  // namespace cradle
