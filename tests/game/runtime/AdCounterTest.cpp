/*
 * Checks that each step takes a stored ad counter one down, and that a missing, zero or negative
 * value restarts it at 2.
 */
#include "game/runtime/AdCounter.h"

#include <gtest/gtest.h>

#include "game/core/PrefKeys.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

TEST(AdCounter, CyclesTwoOneZeroFromAMissingKey) {
  TestContext ctx;
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    stepAdCounter(ctx->prefs(), prefkey::kLoseAdCount);
    seen.push_back(ctx->prefs().getInt(prefkey::kLoseAdCount));
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 0, 2, 1}));
}

// A plain decrement would give -8 here; the step gives 2 instead.
TEST(AdCounter, NegativeStoredValueRestartsTheCycle) {
  TestContext ctx;
  ctx->prefs().setInt(prefkey::kWinAdCount, -7);
  stepAdCounter(ctx->prefs(), prefkey::kWinAdCount);
  EXPECT_EQ(ctx->prefs().getInt(prefkey::kWinAdCount), 2);
}

}  // namespace
}  // namespace cradle::test
