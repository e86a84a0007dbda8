// The autopilot on a stored "Level" that no level row has: the house sets nothing up and
// game time stays frozen, so the run must end by itself a second later as a failure.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CradleRun.h"

namespace cradle::test {
namespace {

class AutopilotStoredLevel : public CradleRun, public ::testing::WithParamInterface<int> {};

TEST_P(AutopilotStoredLevel, EndsAfterASecondAsAFailureOfNoLevel) {
  const Played run = play("--autopilot --scene 'GamePlay 3' --pref ULockLevel=25 --pref Level=" +
                          std::to_string(GetParam()));
  ASSERT_EQ(run.status, 0) << run.err;
  auto result = run.find([](const nlohmann::json& e) { return e.contains("result"); });
  ASSERT_TRUE(run.found(result)) << "no result line";
  EXPECT_EQ((*result)["result"], "failed");
  EXPECT_EQ((*result)["level"], -1);
  EXPECT_NE(run.err.find("no level set up"), std::string::npos) << run.err;
  auto end = run.find([](const nlohmann::json& e) { return e.value("ev", "") == "end"; });
  ASSERT_TRUE(run.found(end));
  EXPECT_LT((*end)["rt"].get<double>(), 3) << "ended soon after the result";
}

INSTANTIATE_TEST_SUITE_P(OutsideTheTable, AutopilotStoredLevel, ::testing::Values(26, 999999, -5),
                         [](const auto& tested) {
                           return tested.param < 0 ? "Minus" + std::to_string(-tested.param)
                                                   : std::to_string(tested.param);
                         });

}  // namespace
}  // namespace cradle::test
