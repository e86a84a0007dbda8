#pragma once
// A fresh process context for one test: its own temporary data folder, a trace recorder and
// the log captured instead of printed. A test fails when it ends with an error line that it
// did not claim: with expectError, or by reading the lines in `errors`.

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/context/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/loop/FrameLoop.h"

namespace cradle::test {

// Keeps every trace event as one line of text: ev key=value key=value ...
class TraceRecorder : public TraceSink {
 public:
  void write(const TraceStamp& stamp, std::string_view ev,
             std::initializer_list<TraceField> fields) override;
  std::vector<std::string> lines;
  std::vector<std::string> linesOf(std::string_view ev) const;
  std::vector<TraceStamp> stamps;
};

// The error lines logged. Reading them (size, empty, an element, a comparison) claims every
// line logged so far, since the test has then looked at them.
class CapturedErrors {
 public:
  using value_type = std::string;
  using const_iterator = std::vector<std::string>::const_iterator;
  using iterator = const_iterator;

  bool empty() const { return seen().empty(); }
  std::size_t size() const { return seen().size(); }
  const std::string& operator[](std::size_t i) const { return seen()[i]; }
  const std::string& front() const { return seen().front(); }
  const std::string& back() const { return seen().back(); }
  const_iterator begin() const { return seen().begin(); }
  const_iterator end() const { return seen().end(); }
  // Drops the lines logged so far, as handled by the test.
  void clear() {
    lines_.clear();
    claimed_ = 0;
  }

  friend bool operator==(const CapturedErrors& a, const std::vector<std::string>& b) {
    return a.seen() == b;
  }
  friend void PrintTo(const CapturedErrors& e, std::ostream* out);

 private:
  friend class TestContext;
  const std::vector<std::string>& seen() const {
    claimed_ = lines_.size();
    return lines_;
  }

  std::vector<std::string> lines_;
  mutable std::size_t claimed_ = 0;  // lines before this index have been read
};

class TestContext {
 public:
  explicit TestContext(std::filesystem::path assetDir = {});
  ~TestContext();

  Context& operator*() { return *context_; }
  Context* operator->() { return context_.get(); }
  World& world() { return context_->world(); }
  // Runs n frames of dt real seconds each.
  void frames(int n, double dt = 1.0 / 60);
  // Claims the error lines that `pattern` (an ECMAScript regular expression) finds, logged
  // before or after this call; the test fails if it finds none by the end.
  void expectError(std::string pattern);
  void setInputSource(InputSource* source) { loop_->setInputSource(source); }

  CapturedErrors errors;
  std::vector<std::string> logLines;  // every log line
  TraceRecorder trace;
  std::filesystem::path dataDir;

 private:
  void failOnUnclaimedErrors() const;

  std::vector<std::string> expectedErrors_;
  std::unique_ptr<Context> context_;
  std::unique_ptr<FrameLoop> loop_;
};

}  // namespace cradle::test
