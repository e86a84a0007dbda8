#include "engine/session/FrameStats.h"

#include <gtest/gtest.h>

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
  EXPECT_DOUBLE_EQ(stats.percentile(0), 0.001);
}

TEST_F(FrameStatsTest, Report) {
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

}  // namespace
}  // namespace cradle
