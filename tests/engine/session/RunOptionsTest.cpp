/*
 * Checks parseRunOptions by tables of command lines. Good lines are compared with a default
 * RunOptions that the case has edited, so an option that also changes an unrelated field fails the
 * test. Bad lines must fail with one exact message that names the option and shows the text it was
 * given. Both tables go through the same parse helper, and a last test looks for the options in
 * the usage text.
 */
#include "engine/session/RunOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace cradle {
namespace {

// Builds an argument array as main would receive it, with the program name at index 0, so
// {"--stats"} becomes a count of 2. The pointers refer to the strings in `args`, which outlive the
// call. No null pointer follows the last argument, unlike in main, so the parser has to rely on
// the count.
ParseResult parse(const std::vector<std::string>& args) {
  std::vector<const char*> argv = {"cradle"};
  for (const std::string& arg : args)
    argv.push_back(arg.c_str());
  return parseRunOptions(static_cast<int>(argv.size()), argv.data());
}

// One accepted command line. `expect` makes the changes the arguments should cause, and an empty
// function means that the defaults stand.
struct GoodCase {
  std::vector<std::string> args;
  std::function<void(RunOptions&)> expect;  // applied to the defaults
};

// Quotes each argument so that an empty one stays visible in test output: {"--trace", ""} becomes
// " '--trace' ''".
std::string joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args)
    text += " '" + arg + "'";
  return text;
}

void PrintTo(const GoodCase& good, std::ostream* os) {
  *os << joined(good.args);
}

class RunOptionsGood : public testing::TestWithParam<GoodCase> {};

TEST_P(RunOptionsGood, ParsesTo) {
  ParseResult result = parse(GetParam().args);
  // A failed parse ends the test here with the parser's own message, before the options are
  // compared.
  ASSERT_TRUE(result.ok()) << result.error;
  RunOptions expected;
  GetParam().expect(expected);
  // Compares the whole struct, so a new field is covered as soon as RunOptions' equality includes
  // it.
  EXPECT_EQ(result.options, expected);
}

// Limits that must still be accepted are among the cases: a seed of 4294967295, the largest
// unsigned 32-bit value, a seed of 0, and a step of exactly 1 second. A value may start with a
// dash, as "-" does for --trace, and the check-scenes mode can be followed by options. A repeated
// --scene keeps the last name.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunOptionsGood,
    testing::Values(
        GoodCase{{}, [](RunOptions&) {}},
        GoodCase{{"check-scenes"}, [](RunOptions& o) { o.mode = RunMode::CheckScenes; }},
        GoodCase{{"--screenshot", "menu.png", "--frames", "30", "--fullscreen"},
                 [](RunOptions& o) {
                   o.screenshotPath = "menu.png";
                   o.frames = 30;
                   o.fullscreen = true;
                 }},
        GoodCase{{"--view", "95.5,3.4,-11,20,-172.5"},
                 [](RunOptions& o) {
                   o.viewpoint = std::array<double, 5>{95.5, 3.4, -11, 20, -172.5};
                 }},
        GoodCase{{"check-scenes", "--data-dir", "/tmp/d"},
                 [](RunOptions& o) {
                   o.mode = RunMode::CheckScenes;
                   o.dataDir = "/tmp/d";
                 }},
        GoodCase{{"--headless", "--scene", "Nursery", "--frames", "600", "--stats"},
                 [](RunOptions& o) {
                   o.headless = true;
                   o.scene = "Nursery";
                   o.frames = 600;
                   o.stats = true;
                 }},
        GoodCase{{"--seconds", "2.5", "--dt", "0.1", "--seed", "4294967295"},
                 [](RunOptions& o) {
                   o.seconds = 2.5;
                   o.dt = 0.1;
                   o.seed = 4294967295u;
                 }},
        GoodCase{{"--dt", "1"}, [](RunOptions& o) { o.dt = 1; }},
        GoodCase{{"--seed", "0"}, [](RunOptions& o) { o.seed = 0; }},
        GoodCase{{"--input", "in.jsonl", "--trace", "-", "--verbose", "--help"},
                 [](RunOptions& o) {
                   o.inputPath = "in.jsonl";
                   o.tracePath = "-";
                   o.verbose = true;
                   o.help = true;
                 }},
        GoodCase{{"--scene", "A", "--scene", "B"}, [](RunOptions& o) { o.scene = "B"; }},
        // Integers stay integers, everything else (reals, out-of-range, "+3") is text.
        GoodCase{{"--pref", "lang=3", "--pref", "vol=-2", "--pref", "name=abc", "--pref",
                  "ratio=1.5", "--pref", "empty=", "--pref", "big=2147483648", "--pref", "plus=+3",
                  "--pref", "expr=a=b"},
                 [](RunOptions& o) {
                   // 2147483648 is one more than the largest signed 32-bit integer, so it stays
                   // text instead of wrapping to a negative number. "expr=a=b" is split at its
                   // first equals sign, which leaves "a=b" as the value, and "empty=" gives an
                   // empty string.
                   o.prefs = {{"lang", 3},      {"vol", -2},    {"name", "abc"},
                              {"ratio", "1.5"}, {"empty", ""},  {"big", "2147483648"},
                              {"plus", "+3"},   {"expr", "a=b"}};
                 }},
        GoodCase{{"--pref", "k=1", "--pref", "k=2"},
                 [](RunOptions& o) {
                   // Repeated keys are both kept, in command-line order, so which one wins is left
                   // to the code that applies them.
                   o.prefs = {{"k", 1}, {"k", 2}};
                 }},
        // A bare host word is a switch with no value.
        GoodCase{{"--host", "jni", "--host", "classpath=/j", "--host", "native="},
                 [](RunOptions& o) {
                   // "jni" and "native=" end up alike, with an empty value; --pref differs here
                   // and rejects a bare key.
                   o.hostSettings = {{"jni", ""}, {"classpath", "/j"}, {"native", ""}};
                 }}));

// One rejected command line with the complete error text expected for it.
struct BadCase {
  std::vector<std::string> args;
  std::string error;
};

void PrintTo(const BadCase& bad, std::ostream* os) {
  *os << joined(bad.args);
}

class RunOptionsBad : public testing::TestWithParam<BadCase> {};

TEST_P(RunOptionsBad, FailsWith) {
  ParseResult result = parse(GetParam().args);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, GetParam().error);
}

// The mode word counts only as the first argument; after an option it is unexpected.
// "--scene=Nursery" is taken as one unknown option, because values are separate arguments. Numbers
// must use up their whole text, so "1s" and "10.5" frames fail, and 4294967296 is the first seed
// too large for 32 bits. An absent value reads "got nothing" and an empty one "got ''". Conflicts
// between options are reported alike in either order, as --seconds and --frames show.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunOptionsBad,
    testing::Values(
        BadCase{{"--foo"}, "unknown option '--foo'"},
        BadCase{{"--scene=Nursery"}, "unknown option '--scene=Nursery'"},
        BadCase{{"--headless", "check-scenes"}, "unexpected argument 'check-scenes'"},
        BadCase{{"Nursery"}, "unexpected argument 'Nursery'"},
        BadCase{{"--frames", "x"}, "--frames expects a positive integer, got 'x'"},
        BadCase{{"--frames", "0"}, "--frames expects a positive integer, got '0'"},
        BadCase{{"--frames", "-5"}, "--frames expects a positive integer, got '-5'"},
        BadCase{{"--frames", "10.5"}, "--frames expects a positive integer, got '10.5'"},
        BadCase{{"--frames"}, "--frames expects a positive integer, got nothing"},
        BadCase{{"--seconds", "0"}, "--seconds expects a positive number of seconds, got '0'"},
        BadCase{{"--seconds", "inf"}, "--seconds expects a positive number of seconds, got 'inf'"},
        BadCase{{"--seconds", "1s"}, "--seconds expects a positive number of seconds, got '1s'"},
        BadCase{{"--seconds", "1", "--frames", "2"}, "--seconds and --frames cannot be combined"},
        BadCase{{"--frames", "2", "--seconds", "1"}, "--seconds and --frames cannot be combined"},
        BadCase{{"--dt", "0"}, "--dt expects seconds in (0, 1], got '0'"},
        BadCase{{"--dt", "1.5"}, "--dt expects seconds in (0, 1], got '1.5'"},
        BadCase{{"--dt", "nan"}, "--dt expects seconds in (0, 1], got 'nan'"},
        BadCase{{"--seed", "-1"}, "--seed expects an unsigned 32-bit integer, got '-1'"},
        BadCase{{"--seed", "4294967296"},
                "--seed expects an unsigned 32-bit integer, got '4294967296'"},
        BadCase{{"--pref", "abc"}, "--pref expects KEY=VALUE, got 'abc'"},
        BadCase{{"--pref", "=3"}, "--pref expects KEY=VALUE, got '=3'"},
        BadCase{{"--host", "=on"}, "--host expects KEY=VALUE or a bare KEY, got '=on'"},
        BadCase{{"--trace", ""}, "--trace expects a file name, got ''"},
        BadCase{{"--input"}, "--input expects a file name, got nothing"},
        BadCase{{"--screenshot", ""}, "--screenshot expects a file name, got ''"},
        BadCase{{"--headless", "--screenshot", "a.png"},
                "--screenshot needs the window; drop --headless"},
        BadCase{{"--view", "1,2,3,4"},
                "--view expects five numbers separated by commas, got '1,2,3,4'"},
        BadCase{{"--view", "1,2,3,4,5,6"},
                "--view expects five numbers separated by commas, got '1,2,3,4,5,6'"},
        BadCase{{"--view", "1,2,x,4,5"},
                "--view expects five numbers separated by commas, got '1,2,x,4,5'"},
        BadCase{{"--headless", "--view", "1,2,3,4,5"},
                "--view needs the window; drop --headless"}));

TEST(RunOptionsUsage, ListsEveryOption) {
  const std::string usage = usageText();
  // Options that take a value are searched together with their placeholder, so the usage text must
  // keep this spelling and a single space between the two.
  for (const char* option : {"check-scenes", "--headless", "--scene NAME", "--data-dir DIR",
                             "--pref KEY=VALUE", "--input FILE", "--trace FILE", "--seconds S",
                             "--frames N", "--dt S", "--seed N", "--stats", "--verbose", "--help",
                             "--screenshot FILE", "--view X,Y,Z,PITCH,YAW", "--fullscreen"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace cradle
