/*
 * Checks how FrameStats turns added frame times into percentiles and a text report. Times go in as
 * seconds and the report shows milliseconds. Percentiles are expected by nearest rank,
 * ceil(percent * count / 100), so a short run answers with one of its own frames. Further tests
 * cover rounding in that formula, an empty run and a run of a million frames.
 */
#include "engine/session/FrameStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace cradle {
namespace {

class FrameStatsTest : public testing::Test {
 protected:
  // Ten frames of 1..10 ms, added out of order so an unsorted pick shows.
  void SetUp() override {
    for (int ms : {7, 2, 9, 1, 10, 4, 3, 8, 6, 5})
      stats.addFrame(ms / 1000.0);
  }

  FrameStats stats;
};

TEST_F(FrameStatsTest, NearestRankPercentiles) {
  EXPECT_DOUBLE_EQ(stats.percentile(50), 0.005);  // rank 5, not an interpolated 5.5
  EXPECT_DOUBLE_EQ(stats.percentile(51), 0.006);  // rank ceil(5.1) = 6
  EXPECT_DOUBLE_EQ(stats.percentile(99), 0.010);  // rank ceil(9.9) = 10
  EXPECT_DOUBLE_EQ(stats.percentile(100), 0.010);
  EXPECT_DOUBLE_EQ(stats.percentile(1), 0.001);
  // Percent 0 computes to rank 0, which has to be raised to 1, the shortest frame.
  EXPECT_DOUBLE_EQ(stats.percentile(0), 0.001);
}

TEST_F(FrameStatsTest, Report) {
  // 50 game seconds over 0.004 wall seconds make 12500; p99.9 of ten frames is rank ceil(9.99) =
  // 10, the same frame as max.
  EXPECT_EQ(stats.report(50, 0.004),
            "frames: 10\n"
            "frame time p50: 5.000 ms, p99: 10.000 ms, p99.9: 10.000 ms, max: 10.000 ms\n"
            "game seconds per wall second: 12500.0\n");
}

// 4.4% of 750 is exactly rank 33, but 4.4 * 750 / 100 computes to 33.00000000000001.
TEST(FrameStatsLarge, FractionalPercentOnExactRank) {
  FrameStats stats;
  for (int ms = 750; ms >= 1; --ms)
    stats.addFrame(ms / 1000.0);
  // A plain ceil of that product would go to rank 34 and answer 0.034.
  EXPECT_DOUBLE_EQ(stats.percentile(4.4), 0.033);
}

TEST(FrameStatsEmpty, ReportSaysNotAvailable) {
  FrameStats stats;
  EXPECT_EQ(stats.frames(), 0);
  EXPECT_EQ(stats.percentile(50), 0);
  EXPECT_EQ(stats.report(0, 0),
            "frames: 0\n"
            "frame time p50: n/a, p99: n/a, p99.9: n/a, max: n/a\n"
            "game seconds per wall second: n/a\n");
}

TEST(FrameStatsSmall, PercentileOfTwoFramesPicksTheLowerForMedian) {
  FrameStats stats;
  stats.addFrame(0.002);
  stats.addFrame(0.001);
  EXPECT_DOUBLE_EQ(stats.percentile(50), 0.001);
  EXPECT_DOUBLE_EQ(stats.percentile(99), 0.002);
}

// A long run keeps a histogram, not every frame: percentiles stay within its 1 % buckets.
TEST(FrameStatsLong, PercentilesOfAMillionFramesStayWithinOnePercent) {
  FrameStats stats;
  std::vector<double> all;
  std::uint32_t state = 12345;
  for (int i = 0; i < 1000000; ++i) {
    state = state * 1664525u + 1013904223u;
    const double seconds = 1e-5 * (1 + (state >> 8) % 100000) / 100;  // 0.1 us .. 10 ms
    stats.addFrame(seconds);
    all.push_back(seconds);
  }
  std::sort(all.begin(), all.end());
  for (double percent : {1.0, 50.0, 99.0, 99.9}) {
    SCOPED_TRACE(percent);
    // Ranks count from 1 and indexes from 0: for 50 percent, ceil(500000) - 1 = 499999.
    const double exact = all[static_cast<std::size_t>(std::ceil(percent * all.size() / 100)) - 1];
    EXPECT_GE(stats.percentile(percent), exact);
    // The answer may lie above the exact value but not below it; the 1e-6 floor leaves room for
    // frames shorter than a microsecond.
    EXPECT_LE(stats.percentile(percent), std::max(exact * 1.0101, 1e-6));
  }
  EXPECT_EQ(stats.frames(), 1000000);
}

}  // namespace
}  // namespace cradle
