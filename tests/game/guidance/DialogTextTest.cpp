// Dialogue lines stepped by the next button: which line each press types, the typing pace,
// overlapping presses, scene faults and the single instance.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/guidance/DialogText.h"
#include "tests/game/guidance/TypingFixture.h"

namespace cradle::test {
namespace {

constexpr double kFrame = 1.0 / 64;
using Strings = std::vector<std::string>;

class Dialogue : public ::testing::Test {
 protected:
  Dialogue() {
    GameObject* box = ctx.world().createObject("Line");
    line = box->addComponent<Text>();
    line->setText("opening line");  // scene data: never typed by the dialogue
    dialogue = ctx.world().createObject("Dialogue")->addComponent<DialogText>();
    dialogue->text = line;
    dialogue->typingSpeed = 0.25f;
    ctx.frames(1, kFrame);
  }
  void run(double seconds) { ctx.frames(static_cast<int>(seconds / kFrame), kFrame); }
  // Presses the next button and lets the line finish typing.
  std::string pressAndWait() {
    dialogue->NextSentence();
    run(4);
    return line->text();
  }

  TestContext ctx;
  Text* line = nullptr;
  DialogText* dialogue = nullptr;
};

struct PressCase {
  const char* name;
  Strings sentences;
  int index;
  Strings afterPresses;  // the widget after each press has finished typing
  int indexAfter;
};

class DialoguePresses : public Dialogue, public ::testing::WithParamInterface<PressCase> {};

TEST_P(DialoguePresses, StepThroughTheLinesThenClear) {
  const PressCase& c = GetParam();
  dialogue->sentences = c.sentences;
  dialogue->index = c.index;
  Strings seen;
  for (size_t i = 0; i < c.afterPresses.size(); ++i)
    seen.push_back(pressAndWait());
  EXPECT_EQ(seen, c.afterPresses);
  EXPECT_EQ(dialogue->index, c.indexAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialoguePresses,
    ::testing::Values(PressCase{"ThreeLines", {"L0", "L1", "L2"}, 0, {"L1", "L2", "", ""}, 2},
                      PressCase{"StartingOnTheLastLine", {"L0", "L1", "L2"}, 2, {"", ""}, 2},
                      PressCase{"StartingPastTheEnd", {"L0"}, 5, {""}, 5},
                      PressCase{"NoSentences", {}, 0, {"", ""}, 0},
                      // a scene index below -1 steps to the first line, not before it
                      PressCase{"NegativeIndex", {"L0", "L1"}, -4, {"L0", "L1", ""}, 1},
                      PressCase{"MinusOneTypesTheFirstLine", {"L0", "L1"}, -1, {"L0", "L1"}, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct PaceCase {
  const char* name;
  const char* sentence;
  float typingSpeed;
  Strings shown;  // after the clearing
  double gap;     // game time between two units, at least
};

class DialoguePace : public Dialogue, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(DialoguePace, OneUnitThenTypingSpeedSeconds) {
  const PaceCase& c = GetParam();
  dialogue->sentences = {"", c.sentence};
  dialogue->typingSpeed = c.typingSpeed;
  ctx.trace.lines.clear();
  ctx.trace.stamps.clear();
  dialogue->NextSentence();
  run(3);
  std::vector<Typed> typed = textsOf(ctx, "Line");
  ASSERT_FALSE(typed.empty());
  EXPECT_EQ(typed.front().value, "");
  typed.erase(typed.begin());
  EXPECT_EQ(valuesOf(typed), c.shown);
  std::vector<double> times;
  for (const Typed& t : typed)
    times.push_back(t.at);
  for (double gap : gaps(times)) {
    EXPECT_GE(gap, c.gap - 1e-9);
    EXPECT_LE(gap, c.gap + kFrame + 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DialoguePace,
    ::testing::Values(PaceCase{"Latin", "abc", 0.25f, {"a", "ab", "abc"}, 0.25},
                      PaceCase{"Chinese", "你好吗", 0.125f, {"你", "你好", "你好吗"}, 0.125},
                      // below zero: one unit per frame
                      PaceCase{"NegativeSpeed", "xyz", -1.f, {"x", "xy", "xyz"}, kFrame}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Dialogue, ACharacterOfTwoUnitsTakesTwoPauses) {
  dialogue->sentences = {"", "👶b"};
  dialogue->NextSentence();
  EXPECT_EQ(line->text(), "");  // the first unit of the pair brings nothing yet
  run(0.25);
  EXPECT_EQ(line->text(), "👶");
  run(0.25);
  EXPECT_EQ(line->text(), "👶b");
}

TEST_F(Dialogue, APressDuringTypingInterleavesBothLines) {
  dialogue->sentences = {"", "abcd", "xy"};
  dialogue->NextSentence();  // a at 0, b at 0.25, c at 0.5, d at 0.75
  run(0.125);
  dialogue->NextSentence();  // clears, then x at 0.125, y at 0.375
  EXPECT_EQ(line->text(), "x");
  run(2);
  EXPECT_EQ(line->text(), "xbycd");
}

TEST_F(Dialogue, TypeByNameWithAnIndexOutOfRangeIsReported) {
  dialogue->sentences = {"only"};
  dialogue->index = 3;
  EXPECT_TRUE(dialogue->startSequence("Type"));
  run(1);
  EXPECT_EQ(line->text(), "opening line");
  EXPECT_NE(std::find(ctx.logLines.begin(), ctx.logLines.end(),
                      "DialogText: no sentence 3 on 'Dialogue'"),
            ctx.logLines.end());
}

TEST_F(Dialogue, WithoutAWidgetAPressIsReportedAndKeepsTheIndex) {
  dialogue->sentences = {"L0", "L1"};
  dialogue->text = {};
  dialogue->NextSentence();
  EXPECT_EQ(dialogue->index, 0);
  EXPECT_NE(std::find(ctx.logLines.begin(), ctx.logLines.end(),
                      "DialogText: no text widget on 'Dialogue'"),
            ctx.logLines.end());
}

TEST_F(Dialogue, TheInstanceIsTheLatestStarted) {
  EXPECT_EQ(DialogText::instance(*ctx), dialogue);
  auto* later = ctx.world().createObject("Later")->addComponent<DialogText>();
  EXPECT_EQ(DialogText::instance(*ctx), dialogue);  // not before its start
  ctx.frames(1, kFrame);
  EXPECT_EQ(DialogText::instance(*ctx), later);
  ctx.world().destroy(later->object());
  ctx.frames(1, kFrame);
  EXPECT_EQ(DialogText::instance(*ctx), nullptr);
}

}  // namespace
}  // namespace cradle::test
