// Reading animator controller files: names resolved to indices, and every kind of bad input
// reported with the file and the place in it.

#include "engine/anim/ControllerFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ControllerLibrary.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Feeds JSON text to parseController and checks the two possible outcomes: a controller whose
// state, trigger and integer names have become list indices, or null with messages appended to the
// caller's error list. The refusals are table driven, one BadCase per kind of mistake, all run
// through the same parameterized test. Two further tests count the messages, including the limit
// per file. The last two go through ControllerLibrary, which takes a controller name and reports
// to the context's errors instead.
TEST(ControllerFile, ResolvesNamesToIndices) {
  std::vector<std::string> errors;
  auto c = parseController("Mother", R"({
    "states": [
      {"name": "Pickup", "length": 0.5, "next": "Idle", "events": [
        {"time": 0.4, "op": "Hand.Drop"}, {"time": 0.1, "op": "Hand.Grab", "arg": "3"}]},
      {"name": "Idle", "length": 1, "loop": true}],
    "start": "Idle",
    "integers": {"Estado": 2},
    "transitions": [
      {"from": "Idle", "trigger": "pickup", "to": "Pickup"},
      {"trigger": "pickup", "integer": "Estado", "equals": 1, "to": "Idle"}]
  })",
                           "Mother.json", errors);
  // The condition keeps errors[0] from being read when the list is empty. ASSERT ends the test
  // here, as all lines below dereference the controller.
  ASSERT_TRUE(c) << (errors.empty() ? "" : errors[0]);
  EXPECT_EQ(c->name, "Mother");
  // Idle is the second state in the list, hence index 1.
  EXPECT_EQ(c->start, 1);
  EXPECT_EQ(c->states[0].next, 1);  // named further down the list
  // -1 means that the state names no successor; 0 could not, being a valid index.
  EXPECT_EQ(c->states[1].next, -1);
  ASSERT_EQ(c->states[0].events.size(), 2u);
  // The file lists Hand.Drop at 0.4 s before Hand.Grab at 0.1 s; parsing puts the earlier one
  // first.
  EXPECT_EQ(c->states[0].events[0].op, "Hand.Grab");  // sorted by time
  EXPECT_EQ(c->states[0].events[0].arg, "3");
  // Two transitions name this trigger, but it is stored once and both can refer to index 0.
  EXPECT_EQ(c->triggers, std::vector<std::string>{"pickup"});
  ASSERT_EQ(c->integers.size(), 1u);
  EXPECT_EQ(c->integers[0].initial, 2);
  ASSERT_EQ(c->transitions.size(), 2u);
  EXPECT_EQ(c->transitions[0].from, 1);
  // A transition without "from" gets -1 instead of a state index.
  EXPECT_EQ(c->transitions[1].from, -1);
  EXPECT_EQ(c->transitions[1].trigger, 0);
  EXPECT_EQ(c->transitions[1].integer, 0);
  EXPECT_EQ(c->transitions[1].equals, 1);
}

// One row of the table: a text to parse and what its refusal must say.
struct BadCase {
  const char* label;
  const char* text;
  const char* message;  // part of the first error
};

// GoogleTest finds this overload through the parameter's namespace and shows the label in place of
// the struct's raw bytes.
void PrintTo(const BadCase& c, std::ostream* out) {
  *out << c.label;
}

class BadControllerFile : public ::testing::TestWithParam<BadCase> {};

// Checks only the first message, so a row stays valid if its mistake leads to further ones.
TEST_P(BadControllerFile, IsRefusedWithTheFileAndPlaceNamed) {
  std::vector<std::string> errors;
  EXPECT_EQ(parseController("X", GetParam().text, "animators/X.json", errors), nullptr);
  ASSERT_FALSE(errors.empty());
  // rfind from position 0 can match only at the start, so this is a "starts with" test.
  EXPECT_EQ(errors[0].rfind("animators/X.json: ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().message), std::string::npos) << errors[0];
}

// A valid state as a string literal, so the compiler can join it with the raw strings on either
// side. Rows using it have their mistake elsewhere, except DuplicateState, which repeats it.
#define STATE_A R"({"name": "A", "length": 1})"

// Places are written as a path into the JSON with indices from 0, so a duplicate is reported at
// states[1], the second of the pair. In the overflow row, 1e400 is above the largest double (about
// 1.8e308); it fills columns 37 to 41, and the error points to column 42, just after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadControllerFile,
    ::testing::Values(
        BadCase{"Malformed", R"({"states": [)", "malformed JSON"},
        BadCase{"NumberBeyondDoubleRange", R"({"states": [{"name": "A", "length": 1e400}]})",
                "malformed JSON: line 1, column 42: number overflow"},
        BadCase{"NotAnObject", R"([1, 2])", "a controller is a JSON object"},
        BadCase{"NoStates", R"({"states": []})", "states: expected a non-empty list"},
        BadCase{"UnknownKey", R"({"states": [)" STATE_A R"(], "speed": 2})", "unknown key 'speed'"},
        BadCase{"StateWithoutName", R"({"states": [{"length": 1}]})",
                "states[0]: missing \"name\""},
        BadCase{"DuplicateState", R"({"states": [)" STATE_A "," STATE_A "]}",
                "states[1].name: a second state named 'A'"},
        BadCase{"NegativeLength", R"({"states": [{"name": "A", "length": -1}]})",
                "states[0].length: expected a number of seconds >= 0"},
        BadCase{"ZeroLengthLoop", R"({"states": [{"name": "A", "length": 0, "loop": true}]})",
                "needs length > 0"},
        BadCase{"LoopNotBool", R"({"states": [{"name": "A", "length": 1, "loop": "yes"}]})",
                "states[0].loop: expected true or false"},
        BadCase{"UnknownNext", R"({"states": [{"name": "A", "length": 1, "next": "B"}]})",
                "states[0].next: no state 'B'"},
        BadCase{"EventPastTheEnd",
                R"({"states": [{"name": "A", "length": 1,
                    "events": [{"time": 2, "op": "Hand.Grab"}]}]})",
                "states[0].events[0].time: beyond the state's length"},
        BadCase{
            "EventOpWithoutType",
            R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0, "op": "Grab"}]}]})",
            "states[0].events[0].op: expected Type.operation"},
        BadCase{"EventArgNotText",
                R"({"states": [{"name": "A", "length": 1,
                    "events": [{"time": 0, "op": "Hand.Grab", "arg": 3}]}]})",
                "states[0].events[0].arg: expected a string"},
        BadCase{"UnknownStart", R"({"states": [)" STATE_A R"(], "start": "B"})",
                "start: no state 'B'"},
        BadCase{"IntegerNotWhole", R"({"states": [)" STATE_A R"(], "integers": {"n": 1.5}})",
                "integers.n: expected an integer"},
        BadCase{"TransitionToUnknownState",
                R"({"states": [)" STATE_A R"(], "transitions": [{"trigger": "t", "to": "B"}]})",
                "transitions[0].to: no state 'B'"},
        BadCase{"TransitionWithoutCondition",
                R"({"states": [)" STATE_A R"(], "transitions": [{"to": "A"}]})",
                "transitions[0]: a transition needs a \"trigger\" or an \"integer\""},
        BadCase{"TransitionOnUndeclaredInteger",
                R"({"states": [)" STATE_A
                R"(], "transitions": [{"integer": "n", "equals": 1, "to": "A"}]})",
                "transitions[0].integer: no integer 'n'"},
        BadCase{"IntegerWithoutValue", R"({"states": [)" STATE_A R"(], "integers": {"n": 0},
                    "transitions": [{"integer": "n", "to": "A"}]})",
                "transitions[0]: \"integer\" needs \"equals\""}));

#undef STATE_A

TEST(ControllerFile, ReportsEveryProblemNotJustTheFirst) {
  std::vector<std::string> errors;
  parseController("X", R"({"states": [{"name": "A", "length": -1, "next": "B"}], "start": "C"})",
                  "X.json", errors);
  // The negative length, the unknown next state B and the unknown start C; parsing goes on after
  // each.
  EXPECT_EQ(errors.size(), 3u);
}

TEST(ControllerFile, ListsAHundredProblemsAndCountsTheRest) {
  std::string states;
  // The index makes each name different, S0 to S249, so the negative length is the single problem
  // per state and no duplicate names add to the count. The comma goes before every state but the
  // first.
  for (int i = 0; i < 250; ++i)
    states +=
        std::string(i ? "," : "") + R"({"name": "S)" + std::to_string(i) + R"(", "length": -1})";
  std::vector<std::string> errors;
  EXPECT_EQ(parseController("X", R"({"states": [)" + states + "]}", "X.json", errors), nullptr);
  // 100 listed messages and one closing line for the other 250 - 100 = 150.
  ASSERT_EQ(errors.size(), 101u);
  EXPECT_EQ(errors.back(), "X.json: 150 more problem(s) not listed (the limit is 100 per file)");
}

// A controller that cannot be read gives null and one error with the path built from its name.
TEST(ControllerLibrary, ReportsAMissingFileWithItsPath) {
  TestContext ctx;
  EXPECT_EQ(ControllerLibrary::of(*ctx).get(*ctx, "Nobody"), nullptr);
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("animators/Nobody.json: cannot read"), std::string::npos)
      << ctx.errors[0];
}

// Covers a parent folder, an empty name, a leading dot and a backslash. Each is refused with an
// error of its own, so four names give four errors.
TEST(ControllerLibrary, RefusesNamesThatLeaveTheAnimatorsFolder) {
  TestContext ctx;
  for (const char* name : {"../scenes/Menu", "", ".hidden", "a\\b"}) {
    EXPECT_EQ(ControllerLibrary::of(*ctx).get(*ctx, name), nullptr) << name;
  }
  EXPECT_EQ(ctx.errors.size(), 4u);
  EXPECT_NE(ctx.errors[0].find("not a plain file name"), std::string::npos) << ctx.errors[0];
}

}  // namespace
}  // namespace cradle::test
