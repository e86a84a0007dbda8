#pragma once
// A fresh process context for one test: its own temporary data folder, a trace recorder and
// the log captured instead of printed.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Context.h"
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

class TestContext {
 public:
  explicit TestContext(std::filesystem::path assetDir = {});
  ~TestContext();

  Context& operator*() { return *context_; }
  Context* operator->() { return context_.get(); }
  World& world() { return context_->world(); }
  // Runs n frames of dt real seconds each.
  void frames(int n, double dt = 1.0 / 60);
  void setInputSource(InputSource* source) { loop_->setInputSource(source); }

  std::vector<std::string> errors;    // error lines logged
  std::vector<std::string> logLines;  // every log line
  TraceRecorder trace;
  std::filesystem::path dataDir;

 private:
  std::unique_ptr<Context> context_;
  std::unique_ptr<FrameLoop> loop_;
};

}  // namespace cradle::test
