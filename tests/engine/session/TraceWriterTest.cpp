/*
 * Checks the JSON lines of a trace, first as text and then as written output. formatTraceLine puts
 * the stamp and event name ahead of the caller's fields, and the tables pin down how values and
 * times are spelt. TraceWriter sends such lines to a stream, a file or standard output. Opening
 * can fail with a null writer and an error text, while a failed write shows only when flush is
 * called.
 */
#include "engine/session/TraceWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace cradle {
namespace {

const TraceStamp kStamp{12, 0.2, 0.25};

TEST(TraceLine, StampComesFirstThenFieldsInGivenOrder) {
  EXPECT_EQ(formatTraceLine(kStamp, "click", {{"path", std::string("Canvas/OK")}, {"b", true}}),
            R"({"frame":12,"t":0.2,"rt":0.25,"ev":"click","path":"Canvas/OK","b":true})");
  // A field may reuse a stamp key; both stay, in order.
  EXPECT_EQ(formatTraceLine(kStamp, "e", {{"z", 1LL}, {"a", 2LL}, {"t", 3LL}}),
            R"({"frame":12,"t":0.2,"rt":0.25,"ev":"e","z":1,"a":2,"t":3})");
}

struct ValueCase {
  TraceValue value;
  std::string json;
};

void PrintTo(const ValueCase& value, std::ostream* os) {
  *os << value.json;
}

class TraceLineValue : public testing::TestWithParam<ValueCase> {};

// An empty stamp prints as zeros, which leaves the value under test as the only part that varies.
TEST_P(TraceLineValue, IsWrittenAs) {
  EXPECT_EQ(formatTraceLine({}, "e", {{"v", GetParam().value}}),
            R"({"frame":0,"t":0.0,"rt":0.0,"ev":"e","v":)" + GetParam().json + "}");
}

INSTANTIATE_TEST_SUITE_P(
    Values, TraceLineValue,
    testing::Values(ValueCase{nullptr, "null"}, ValueCase{false, "false"}, ValueCase{-42LL, "-42"},
                    ValueCase{9007199254740993LL, "9007199254740993"}, ValueCase{1.5, "1.5"},
                    ValueCase{0.1, "0.1"}, ValueCase{3.0, "3.0"},
                    ValueCase{std::vector<std::string>{}, "[]"},
                    ValueCase{std::vector<std::string>{"a", "b\"c"}, R"(["a","b\"c"])"},
                    ValueCase{std::string(R"(say "hi")"), R"("say \"hi\"")"},
                    ValueCase{std::string("a\nb\tc\\d"), R"("a\nb\tc\\d")"},
                    ValueCase{std::string("\x01\x1f"), R"("\u0001\u001f")"},
                    ValueCase{std::string("宝宝睡觉了"), "\"宝宝睡觉了\""},
                    // Corrupt UTF-8 must not throw out of the engine's event path.
                    ValueCase{std::string("a\xff"), "\"a\xEF\xBF\xBD\""}));

TEST(TraceLine, EscapesEventNameAndKeys) {
  // The line break in the key must come out as an escape, or one event would spread over two
  // lines.
  EXPECT_EQ(formatTraceLine({}, "a\"b", {{"k\n", 1LL}}),
            R"({"frame":0,"t":0.0,"rt":0.0,"ev":"a\"b","k\n":1})");
}

struct TimeCase {
  double seconds;
  std::string json;
};

void PrintTo(const TimeCase& time, std::ostream* os) {
  *os << time.json;
}

class TraceLineTime : public testing::TestWithParam<TimeCase> {};

TEST_P(TraceLineTime, IsRoundedToMicroseconds) {
  std::string line = formatTraceLine({0, GetParam().seconds, GetParam().seconds}, "e", {});
  EXPECT_EQ(line, R"({"frame":0,"t":)" + GetParam().json + R"(,"rt":)" + GetParam().json +
                      R"(,"ev":"e"})");
}

// 1/60 is rounded up at the sixth decimal, and 0.1 + 0.2, which is 0.30000000000000004 as a
// double, loses its tail. 2.0000004 rounds to a whole number but keeps ".0". The tiny negative
// time must print as 0.0, not -0.0.
INSTANTIATE_TEST_SUITE_P(Times, TraceLineTime,
                         testing::Values(TimeCase{1.0 / 60, "0.016667"}, TimeCase{0.1 + 0.2, "0.3"},
                                         TimeCase{123.4567894, "123.456789"},
                                         TimeCase{2.0000004, "2.0"}, TimeCase{-0.0000001, "0.0"}));

TEST(TraceWriterStream, WritesOneLinePerEvent) {
  // Declared outside the block so that the stream outlives the writer that refers to it.
  std::ostringstream out;
  {
    TraceWriter writer(out, false);
    writer.write(kStamp, "a", {});
    writer.write(kStamp, "b", {{"n", 1LL}});
    EXPECT_TRUE(writer.flush());
  }
  EXPECT_EQ(out.str(),
            "{\"frame\":12,\"t\":0.2,\"rt\":0.25,\"ev\":\"a\"}\n"
            "{\"frame\":12,\"t\":0.2,\"rt\":0.25,\"ev\":\"b\",\"n\":1}\n");
}

TEST(TraceWriterStream, FlushReportsAFailedStream) {
  std::ostringstream out;
  // The stream is broken before the first write; write itself returns no result here, so flush has
  // to deliver the failure.
  out.setstate(std::ios::badbit);
  TraceWriter writer(out, false);
  writer.write(kStamp, "a", {});
  EXPECT_FALSE(writer.flush());
}

class TraceWriterFile : public testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }

  std::string read() const {
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The process id and the test name keep parallel processes and the tests of this fixture apart.
  // GoogleTest has already set the current test when it constructs the fixture.
  std::string path_ = testing::TempDir() + "cradle_trace_" + std::to_string(::getpid()) + "_" +
                      testing::UnitTest::GetInstance()->current_test_info()->name() + ".jsonl";
};

TEST_F(TraceWriterFile, LinesReachTheFileWhenTheWriterCloses) {
  std::string error;
  {
    std::unique_ptr<TraceWriter> writer = TraceWriter::open(path_, error);
    ASSERT_NE(writer, nullptr) << error;
    // No flush follows; the end of the block destroys the writer, and that alone must bring the
    // line to the file.
    writer->write(kStamp, "a", {});
  }
  EXPECT_EQ(read(), "{\"frame\":12,\"t\":0.2,\"rt\":0.25,\"ev\":\"a\"}\n");
}

TEST_F(TraceWriterFile, ReplacesAnOlderTrace) {
  // The old text is longer than the new line, so a file opened without truncation would keep a
  // tail of it and fail the comparison.
  std::ofstream(path_) << "old contents that are longer than the new trace\n";
  std::string error;
  std::unique_ptr<TraceWriter> writer = TraceWriter::open(path_, error);
  ASSERT_NE(writer, nullptr) << error;
  writer->write(kStamp, "a", {});
  // Closes the file before it is read back.
  writer.reset();
  EXPECT_EQ(read(), "{\"frame\":12,\"t\":0.2,\"rt\":0.25,\"ev\":\"a\"}\n");
}

TEST(TraceWriterOpen, UnopenableFileIsAnErrorNamingIt) {
  std::string error;
  EXPECT_EQ(TraceWriter::open("/nonexistent/dir/trace.jsonl", error), nullptr);
  EXPECT_EQ(error,
            "cannot open trace file '/nonexistent/dir/trace.jsonl': No such file or directory");
}

TEST(TraceWriterOpen, DashIsStandardOutput) {
  std::string error;
  std::unique_ptr<TraceWriter> writer = TraceWriter::open("-", error);
  ASSERT_NE(writer, nullptr) << error;
  testing::internal::CaptureStdout();
  // The writer is neither flushed nor closed before the check, so lines held back in a buffer of
  // its own would leave the captured text empty.
  writer->write(kStamp, "a", {});
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "{\"frame\":12,\"t\":0.2,\"rt\":0.25,\"ev\":\"a\"}\n");
}

}  // namespace
}  // namespace cradle
