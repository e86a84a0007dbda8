// The headless walk fixture: a scripted joystick walks a capsule through a doorway into a
// trigger volume and out of it again, and the trace shows it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/headless/HeadlessRunner.h"

namespace cradle::test {
namespace {

TEST(WalkFixture, WalkerEntersAndLeavesTheHallThroughTheDoorway) {
  const std::filesystem::path fixture =
      std::filesystem::path(CRADLE_TEST_DATA) / "../fixtures/walk";
  const std::filesystem::path trace = std::filesystem::temp_directory_path() /
                                      ("cradle-walk-" + std::to_string(::getpid()) + ".jsonl");
  RunOptions options;
  options.headless = true;
  options.assetDir = fixture.string();
  options.inputPath = (fixture / "input.jsonl").string();
  options.tracePath = trace.string();
  options.dataDir = (std::filesystem::temp_directory_path() / "cradle-walk-data").string();
  ASSERT_EQ(runHeadless(options, GameSetup{}), 0);

  std::vector<std::string> logs;
  double enteredAt = 0, leftAt = 0;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    auto event = nlohmann::json::parse(line);
    if (event.value("ev", "") != "log") continue;
    logs.push_back(event.value("msg", ""));
    if (logs.back() == "entered Hall") enteredAt = event.value("t", 0.0);
    if (logs.back() == "left Hall") leftAt = event.value("t", 0.0);
  }
  std::filesystem::remove(trace);
  EXPECT_EQ(logs, (std::vector<std::string>{"entered Hall", "left Hall"}));
  // About 1.9 m/s from z = 0: the capsule reaches the hall at z = 5.2 and leaves at 7.8.
  EXPECT_NEAR(enteredAt, 2.7, 0.2);
  EXPECT_NEAR(leftAt, 4.05, 0.2);
}

}  // namespace
}  // namespace cradle::test
