#pragma once
// One frame, always in this order:
//   1. start calls of scripts enabled since the last frame
//   2. input: the input source writes the facade (and may click buttons, post messages)
//   3. host messages queued since the last frame, and finished picture requests, are delivered
//   4. fixed steps owed by the accumulator: per-step script calls, then the physics step
//      with its trigger and collision notifications
//   5. per-frame calls
//   6. delayed calls, repeating calls and timed sequences that are due
//   7. late per-frame calls
//   8. deferred destruction
//   9. a pending scene load
//  10. the preference file, if anything was written
//  11. the input's per-frame edges end

namespace cradle {

class Context;

// Feeds one frame's input: scripted input in headless runs, platform events in a window.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void poll() = 0;
};

class FrameLoop {
 public:
  explicit FrameLoop(Context& context) : context_(context) {}

  void setInputSource(InputSource* source) { input_ = source; }
  void runFrame(double realDt);

 private:
  Context& context_;
  InputSource* input_ = nullptr;
};

}  // namespace cradle
