// The result line: fixed keys in a fixed order, game time to one decimal.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/autopilot/AutopilotResult.h"

namespace cradle::test {
namespace {

// Compares the text that resultLine makes from an AutopilotResult with a literal line, character
// for character, so key order, spacing and number format are all pinned. Each case pairs a result
// with its line, and one parameterized test also checks that the text holds no newline and parses
// as JSON.
struct LineCase {
  AutopilotResult result;
  const char* line;
};

class ResultLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ResultLine, IsOneJsonObjectWithTheKnownKeys) {
  const LineCase& c = GetParam();
  const std::string line = resultLine(c.result);
  EXPECT_EQ(line, c.line);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_TRUE(nlohmann::json::accept(line));
}

// 225.96 comes out as 226.0: rounding carries into the whole seconds and the zero decimal is kept.
INSTANTIATE_TEST_SUITE_P(
    Lines, ResultLine,
    ::testing::Values(
        LineCase{
            {0, true, 3, 131, 54.2, 4},
            R"({"level":0,"result":"complete","stars":3,"ticks_left":131,"game_seconds":54.2,"steps":4})"},
        LineCase{
            {7, false, 0, 0, 225.96, 11},
            R"({"level":7,"result":"failed","stars":0,"ticks_left":0,"game_seconds":226.0,"steps":11})"},
        LineCase{
            {-1, false, 0, 0, 0, 0},
            R"({"level":-1,"result":"failed","stars":0,"ticks_left":0,"game_seconds":0.0,"steps":0})"}));

}  // namespace
}  // namespace cradle::test
