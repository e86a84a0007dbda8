/*
 * Checks the path of a JSON-lines input script from text to commands handed out on time.
 * parseInputScript yields commands and diagnostics side by side, so a bad line costs only itself,
 * and both carry the line number they came from. loadInputScript adds the errors of reading a
 * file. InputQueue then gives out the commands by time, and orderByTime is held to the same rule
 * for ties: equal times keep the order of the script.
 */
#include "engine/session/InputScript.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace cradle {
namespace {

// Parses a line that must give exactly one command and no diagnostics. It uses EXPECT because the
// ASSERT macros return without a value and so cannot stand in a function that returns one; after a
// failed parse the caller gets a default command, not an index into an empty vector.
InputCommand only(const std::string& line) {
  InputScript script = parseInputScript(line);
  EXPECT_TRUE(script.diagnostics.empty())
      << (script.diagnostics.empty() ? "" : script.diagnostics[0].message);
  EXPECT_EQ(script.commands.size(), 1u);
  return script.commands.empty() ? InputCommand{} : script.commands[0];
}

TEST(InputScriptKinds, EachKindReadsItsFields) {
  InputCommand press = only(R"({"at":0.5,"do":"press","op":"UIManage.TextOK"})");
  EXPECT_EQ(press.kind, InputKind::Press);
  EXPECT_EQ(press.at, 0.5);
  EXPECT_EQ(press.op, "UIManage.TextOK");

  InputCommand click = only(R"({"at":1,"do":"click","path":"Canvas/Panel/OK"})");
  EXPECT_EQ(click.kind, InputKind::Click);
  EXPECT_EQ(click.at, 1);
  EXPECT_EQ(click.path, "Canvas/Panel/OK");

  InputCommand axis = only(R"({"at":2,"do":"axis","name":"Vertical","value":-0.5})");
  EXPECT_EQ(axis.kind, InputKind::Axis);
  EXPECT_EQ(axis.name, "Vertical");
  EXPECT_EQ(axis.value, -0.5);

  InputCommand down = only(R"({"at":0,"do":"key","key":"w","state":"down"})");
  EXPECT_EQ(down.kind, InputKind::Key);
  EXPECT_EQ(down.key, "w");
  EXPECT_EQ(down.keyState, KeyState::Down);
  EXPECT_EQ(only(R"({"at":0,"do":"key","key":"w","state":"up"})").keyState, KeyState::Up);

  InputCommand button = only(R"({"at":0,"do":"button","name":"Jump"})");
  EXPECT_EQ(button.kind, InputKind::Button);
  EXPECT_EQ(button.name, "Jump");

  InputCommand touch = only(R"({"at":0,"do":"touch","id":1,"phase":"moved","x":100,"y":200.5})");
  EXPECT_EQ(touch.kind, InputKind::Touch);
  EXPECT_EQ(touch.touchId, 1);
  EXPECT_EQ(touch.phase, TouchPhase::Moved);
  EXPECT_EQ(touch.x, 100);
  EXPECT_EQ(touch.y, 200.5);

  InputCommand host =
      only(R"({"at":3,"do":"host","object":"ADManager","op":"onVideoComplete","arg":"ok"})");
  EXPECT_EQ(host.kind, InputKind::Host);
  EXPECT_EQ(host.object, "ADManager");
  EXPECT_EQ(host.op, "onVideoComplete");
  EXPECT_EQ(host.arg, "ok");
  // "arg" is the one host field that may be left out; it then reads as empty text without a
  // diagnostic.
  EXPECT_EQ(only(R"({"at":3,"do":"host","object":"A","op":"m"})").arg, "");

  EXPECT_EQ(only(R"({"at":9,"do":"quit"})").kind, InputKind::Quit);
}

TEST(InputScriptKinds, EveryTouchPhase) {
  const std::pair<const char*, TouchPhase> phases[] = {{"began", TouchPhase::Began},
                                                       {"moved", TouchPhase::Moved},
                                                       {"stationary", TouchPhase::Stationary},
                                                       {"ended", TouchPhase::Ended},
                                                       {"cancelled", TouchPhase::Cancelled}};
  for (const auto& [name, phase] : phases) {
    // The phase comes last in the object so that the name can be appended and closed with a quote
    // and a brace.
    std::string line =
        std::string(R"({"at":0,"do":"touch","id":0,"x":0,"y":0,"phase":")") + name + "\"}";
    EXPECT_EQ(only(line).phase, phase) << name;
  }
}

TEST(InputScriptLines, NumbersLinesSkippingBlanksAndCarriageReturns) {
  InputScript script = parseInputScript(
      "\xEF\xBB\xBF{\"at\":0,\"do\":\"quit\"}\r\n"
      "\n"
      "   \t\r\n"
      "{\"at\":1,\"do\":\"button\",\"name\":\"Jump\"}");
  EXPECT_TRUE(script.diagnostics.empty());
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[0].line, 1);
  EXPECT_EQ(script.commands[1].line, 4);
}

TEST(InputScriptLines, ListsAHundredBadLinesAndCountsTheRest) {
  std::string text;
  for (int i = 0; i < 250; ++i)
    text += "not json\n";
  InputScript script = parseInputScript(text);
  // 100 listed problems plus one closing summary make 101, and the summary counts 250 - 100 = 150.
  // The size is asserted first because index 99 below would otherwise be out of range.
  ASSERT_EQ(script.diagnostics.size(), 101u);
  EXPECT_EQ(script.diagnostics[99].line, 100);
  EXPECT_EQ(script.diagnostics.back().message,
            "150 more problem(s) not listed (the limit is 100 per file)");
}

struct BadLine {
  std::string line;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup and shows the script line as the parameter's
// value, where it would otherwise print the raw bytes of the struct.
void PrintTo(const BadLine& bad, std::ostream* os) {
  *os << bad.line;
}

class InputScriptBadLine : public testing::TestWithParam<BadLine> {};

// The bad line sits between two good ones: it is reported with its own line number and
// neither neighbour is lost.
TEST_P(InputScriptBadLine, IsReportedAndSkipped) {
  InputScript script = parseInputScript("{\"at\":0,\"do\":\"quit\"}\n" + GetParam().line +
                                        "\n{\"at\":2,\"do\":\"button\",\"name\":\"Jump\"}\n");
  ASSERT_EQ(script.diagnostics.size(), 1u);
  EXPECT_EQ(script.diagnostics[0].line, 2);
  EXPECT_EQ(script.diagnostics[0].message, GetParam().message);
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[0].line, 1);
  EXPECT_EQ(script.commands[1].line, 3);
}

// Each message is compared in full, so a change of wording in the parser has to be repeated here.
// In the first case the text is 19 characters long and the missing brace is noticed at column 20.
// 1e999 is valid JSON syntax but too large for a double. The misspelt "agr" must be reported, not
// ignored, and a null "arg" is not the same as one left out.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptBadLine,
    testing::Values(
        BadLine{R"({"at":1,"do":"quit")",
                "invalid JSON: column 20: syntax error while parsing object - unexpected "
                "end of input; expected '}'"},
        BadLine{R"([1,2])", "expected a JSON object"},
        BadLine{R"({"do":"quit"})", R"(missing "at")"},
        BadLine{R"({"at":"1","do":"quit"})", R"("at" must be a number)"},
        BadLine{R"({"at":-1,"do":"quit"})", R"("at" must be >= 0)"},
        BadLine{R"({"at":1e999,"do":"quit"})", "invalid JSON: number overflow parsing '1e999'"},
        BadLine{R"({"at":1})", R"(missing "do")"},
        BadLine{
            R"({"at":1,"do":"jump"})",
            R"(unknown "do" value "jump" (expected press, click, axis, key, button, touch, host, quit))"},
        BadLine{R"({"at":1,"do":"press"})", R"(missing "op")"},
        BadLine{R"({"at":1,"do":"press","op":7})", R"("op" must be a string)"},
        BadLine{R"({"at":1,"do":"axis","name":"Vertical","value":"1"})",
                R"("value" must be a number)"},
        BadLine{R"({"at":1,"do":"key","key":"w","state":"pressed"})",
                R"(unknown "state" value "pressed" (expected down, up))"},
        BadLine{
            R"({"at":1,"do":"touch","id":0,"phase":"held","x":0,"y":0})",
            R"(unknown "phase" value "held" (expected began, moved, stationary, ended, cancelled))"},
        BadLine{R"({"at":1,"do":"touch","id":-1,"phase":"began","x":0,"y":0})",
                R"("id" must be a non-negative integer)"},
        BadLine{R"({"at":1,"do":"touch","id":0.5,"phase":"began","x":0,"y":0})",
                R"("id" must be a non-negative integer)"},
        BadLine{R"({"at":1,"do":"touch","id":0,"phase":"began","x":0})", R"(missing "y")"},
        BadLine{R"({"at":1,"do":"host","object":"A","op":"m","agr":"x"})",
                R"(unknown field "agr")"},
        BadLine{R"({"at":1,"do":"host","object":"A","op":"m","arg":null})",
                R"("arg" must be a string)"}));

TEST(InputScriptFile, LoadsFromDisk) {
  // The process id keeps test processes that run at the same time from sharing the file.
  std::filesystem::path path =
      testing::TempDir() + "cradle_input_" + std::to_string(::getpid()) + ".jsonl";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(path) << "{\"at\":0,\"do\":\"quit\"}\n";
  InputScriptFile file = loadInputScript(path);
  // Removed ahead of the assertion, which would leave the test on failure and the file on disk.
  std::filesystem::remove(path);
  ASSERT_TRUE(file.ok()) << file.error;
  EXPECT_EQ(file.script.commands.size(), 1u);
}

TEST(InputScriptFile, MissingFileNamesIt) {
  InputScriptFile file = loadInputScript("/nonexistent/dir/script.jsonl");
  EXPECT_FALSE(file.ok());
  EXPECT_EQ(file.error,
            "cannot read input script '/nonexistent/dir/script.jsonl': No such file or directory");
}

TEST(InputScriptFile, FolderIsAnError) {
  InputScriptFile file = loadInputScript(std::filesystem::temp_directory_path());
  EXPECT_FALSE(file.ok());
  // Only part of the message is compared, since the temporary folder has a different path from one
  // machine to another.
  EXPECT_NE(file.error.find("it is a folder"), std::string::npos) << file.error;
}

class InputQueueTest : public testing::Test {
 protected:
  // Lines 1..5 at 1.0, 0.5, 1.0, 0.0, 2.0: the two at 1.0 must keep lines 1 then 3.
  InputQueue queue{parseInputScript("{\"at\":1.0,\"do\":\"quit\"}\n"
                                    "{\"at\":0.5,\"do\":\"quit\"}\n"
                                    "{\"at\":1.0,\"do\":\"quit\"}\n"
                                    "{\"at\":0.0,\"do\":\"quit\"}\n"
                                    "{\"at\":2.0,\"do\":\"quit\"}\n")
                       .commands};

  // Takes the commands due at `now` and reduces them to their line numbers. The commands are all
  // quits, so the line is what tells two of them with equal times apart. Calling it uses up what
  // it returns.
  std::vector<int> takeLines(double now) {
    std::vector<int> lines;
    for (const InputCommand& command : queue.takeDue(now))
      lines.push_back(command.line);
    return lines;
  }
};

TEST_F(InputQueueTest, HandsOutDueCommandsOnceInTimeOrder) {
  EXPECT_EQ(takeLines(0.0), std::vector<int>({4}));
  EXPECT_EQ(takeLines(0.0), std::vector<int>());
  EXPECT_EQ(takeLines(1.5), std::vector<int>({2, 1, 3}));
  EXPECT_FALSE(queue.finished());
  EXPECT_EQ(takeLines(1.5), std::vector<int>());
  EXPECT_EQ(takeLines(10), std::vector<int>({5}));
  EXPECT_TRUE(queue.finished());
}

TEST_F(InputQueueTest, CommandAtFrameBoundaryIsDueDespiteSummedFrameTimes) {
  // Adding 0.1 ten times gives 0.9999999999999999 in double arithmetic. A strict `at <= now` would
  // hold back the commands at 1.0 for one more frame, so the queue has to allow a small tolerance.
  double now = 0;
  for (int frame = 0; frame < 10; ++frame)
    now += 0.1;
  ASSERT_LT(now, 1.0);  // the sum falls short of 1.0
  EXPECT_EQ(takeLines(now), std::vector<int>({4, 2, 1, 3}));
}

// Enough commands that an unstable sort would reorder ties (small ranges are
// insertion-sorted and would hide it).
TEST(InputScriptOrder, StableByTime) {
  std::vector<InputCommand> commands(64);
  for (int i = 0; i < 64; ++i) {
    // The times run 0, 1, 2, 0, 1, 2 and so on, so 64 commands fall into three groups of 21 or 22
    // ties, each scattered over the whole list.
    commands[i].at = (i * 7) % 3;
    commands[i].line = i + 1;
  }
  std::vector<InputCommand> ordered = orderByTime(commands);
  // The loop below compares neighbours only and would also pass on a shortened list, so the count
  // is checked here.
  ASSERT_EQ(ordered.size(), commands.size());
  for (std::size_t i = 1; i < ordered.size(); ++i) {
    const InputCommand& before = ordered[i - 1];
    const InputCommand& after = ordered[i];
    EXPECT_TRUE(before.at < after.at || (before.at == after.at && before.line < after.line))
        << "position " << i;
  }
}

}  // namespace
}  // namespace cradle
