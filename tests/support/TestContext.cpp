/*
 * Gives a test its own Context and FrameLoop over a fresh data folder, and captures trace events
 * and log messages as plain text. Error messages are also kept apart: when the TestContext is
 * destroyed, each must have been claimed or match an expected pattern, and each pattern must have
 * matched, or the test fails.
 */
#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <sstream>

#include <unistd.h>

namespace cradle::test {

namespace {
std::string text(const TraceValue& v) {
  struct {
    std::string operator()(std::nullptr_t) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(long long i) const { return std::to_string(i); }
    std::string operator()(double d) const {
      std::ostringstream out;
      // Default stream precision keeps six significant digits: 0.1 gives "0.1", 1234567.0 gives
      // "1.23457e+06".
      out << d;
      return out.str();
    }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const std::vector<std::string>& list) const {
      std::string out = "[";
      for (size_t i = 0; i < list.size(); ++i)
        out += (i ? "," : "") + list[i];
      return out + "]";
    }
  } visitor;
  return std::visit(visitor, v);
}
}  // namespace

void TraceRecorder::write(const TraceStamp& stamp, std::string_view ev,
                          std::initializer_list<TraceField> fields) {
  std::string line(ev);
  for (const auto& f : fields)
    line += " " + std::string(f.key) + "=" + text(f.value);
  lines.push_back(std::move(line));
  // Grows in step with `lines`, so one index serves both.
  stamps.push_back(stamp);
}

// The name must end the line or be followed by a space: "task" finds "task step=1" but not "tasks
// n=1".
std::vector<std::string> TraceRecorder::linesOf(std::string_view ev) const {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.starts_with(ev) && (l.size() == ev.size() || l[ev.size()] == ' ')) out.push_back(l);
  return out;
}

TestContext::TestContext(std::filesystem::path assetDir) {
  // The process id separates test processes running at once, the counter the contexts within one
  // process.
  static std::atomic<int> counter{0};
  dataDir = std::filesystem::temp_directory_path() /
            ("cradle-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  ContextOptions options;
  options.dataDir = dataDir;
  options.assetDir = assetDir.empty() ? std::filesystem::path(CRADLE_TEST_DATA) : assetDir;
  context_ = std::make_unique<Context>(options);
  context_->trace().setSink(&trace);
  context_->log().setListener([this](LogLevel level, std::string_view msg) {
    logLines.emplace_back(msg);
    if (level == LogLevel::Error) errors.lines_.emplace_back(msg);
  });
  loop_ = std::make_unique<FrameLoop>(*context_);
}

void PrintTo(const CapturedErrors& e, std::ostream* out) {
  *out << ::testing::PrintToString(e.lines_);
}

// The loop was built on the context, so it goes first. The context goes before the check so that
// errors logged during its teardown still count.
TestContext::~TestContext() {
  loop_.reset();
  context_.reset();
  failOnUnclaimedErrors();
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

void TestContext::expectError(std::string pattern) {
  expectedErrors_.push_back(std::move(pattern));
}

void TestContext::failOnUnclaimedErrors() const {
  std::vector<std::regex> patterns;
  for (const std::string& p : expectedErrors_)
    patterns.emplace_back(p);
  std::vector<bool> found(patterns.size(), false);
  const std::vector<std::string>& lines = errors.lines_;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The first claimed_ lines are already accounted for: with claimed_ at 2 and three lines, only
    // index 2 needs a pattern. Claimed lines are still searched, so they can satisfy a pattern
    // too, and one line may satisfy several.
    bool claimed = i < errors.claimed_;
    for (std::size_t p = 0; p < patterns.size(); ++p)
      if (std::regex_search(lines[i], patterns[p])) claimed = found[p] = true;
    if (!claimed) ADD_FAILURE() << "error line nobody claimed: " << lines[i];
  }
  for (std::size_t p = 0; p < patterns.size(); ++p)
    if (!found[p]) ADD_FAILURE() << "expected an error line matching: " << expectedErrors_[p];
}

void TestContext::frames(int n, double dt) {
  for (int i = 0; i < n; ++i)
    loop_->runFrame(dt);
}

}  // namespace cradle::test
