#pragma once
// Delayed calls, repeating calls and timed sequences, all owned by a component.
//
// They run in the frame phase after the per-frame calls: first the delayed and repeating
// calls that are due, in order of due time and then of scheduling (a repeating call owed
// several periods runs once for each), then the timed sequences whose wait is over, in the
// order they were started. Work scheduled during this phase waits for the next frame.
// Calls keep running while their object is inactive and are dropped when it is destroyed;
// sequences stop when the object is deactivated or destroyed.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace cradle {

class Clock;
class Component;
struct OpInfo;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  // period <= 0 schedules a single call.
  void schedule(Component& owner, const OpInfo& op, std::string arg, double delay, double period);
  void cancel(const Component& owner);
  void cancel(const Component& owner, std::string_view op);
  bool pending(const Component& owner, std::string_view op) const;

  // Runs the routine up to its first wait now, then resumes it from runDue().
  void startSequence(Component& owner, Routine routine);
  void stopSequences(const Component& owner);
  // Drops everything the component owns (it is being destroyed).
  void forget(const Component& owner);

  void runDue();

  size_t pendingCalls() const { return calls_.size() + deferredCalls_.size(); }
  size_t runningSequences() const { return sequences_.size() + deferredSequences_.size(); }

 private:
  struct Call {
    std::weak_ptr<Component> owner;
    const Component* key;
    const OpInfo* op;
    std::string arg;
    double period;
  };
  using CallKey = std::pair<double, long long>;  // due time, scheduling order

  struct Sequence {
    std::weak_ptr<Component> owner;
    const Component* key;
    Routine routine;
    long long suspendedAt;  // frame of the last suspension: resumes on a later frame
    double deadline;
    bool stopped = false;
  };

  void runCalls();
  void runSequences();
  bool ready(const Sequence& s) const;
  void arm(Sequence& s);

  const Clock& clock_;
  std::map<CallKey, Call> calls_;
  std::vector<std::pair<CallKey, Call>> deferredCalls_;
  std::vector<Sequence> sequences_;
  std::vector<Sequence> deferredSequences_;
  long long order_ = 0;
  bool running_ = false;
};

}  // namespace cradle
