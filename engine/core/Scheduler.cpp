/*
 * Keeps delayed calls in a map sorted by due time and scheduling order, and coroutines in a list
 * in start order. runDue() works through both once, with running_ set: new work goes to the
 * deferred lists meanwhile and is merged at the end, so neither loop meets entries added under it.
 * Entries hold a weak owner to test whether it still lives, and its bare address to match
 * cancellations.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"

namespace cradle {

namespace {
// Due times are compared with a little slack so 0.1 + 0.2 s is due at 0.3 s.
constexpr double kSlack = 1e-9;

// The next call to run. Due times within the slack count as equal, so a repeating call's
// summed due time (0.05 + 0.1) and a delayed call's (0.15) keep their scheduling order.
template <class Calls>
auto nextDue(Calls& calls) {
  // The map must not be empty. Example: call 1 is due at 0.05 + 0.1, which in doubles lies just
  // above 0.15, and call 2 at 0.15. The map puts call 2 first, but both are within the limit, so
  // the lower order number picks call 1.
  auto best = calls.begin();
  const double limit = best->first.first + kSlack;
  for (auto it = std::next(best); it != calls.end() && it->first.first <= limit; ++it)
    if (it->first.second < best->first.second) best = it;
  return best;
}
}  // namespace

void Scheduler::schedule(Component& owner, const OpInfo& op, std::string arg, double delay,
                         double period) {
  // A negative delay counts as zero. The growing order number makes each key unique, so emplace
  // never drops a call that shares its due time with another.
  CallKey key{clock_.gameTime() + std::max(0.0, delay), ++order_};
  Call call{owner.weak_from_this(), &owner, &op, std::move(arg), period};
  if (running_)
    deferredCalls_.emplace_back(key, std::move(call));
  else
    calls_.emplace(key, std::move(call));
}

// Both lists are searched, since a call scheduled earlier in the running phase is still in the
// deferred one.
void Scheduler::cancel(const Component& owner) {
  std::erase_if(calls_, [&](const auto& kv) { return kv.second.key == &owner; });
  std::erase_if(deferredCalls_, [&](const auto& kv) { return kv.second.key == &owner; });
}

void Scheduler::cancel(const Component& owner, std::string_view op) {
  auto match = [&](const Call& c) { return c.key == &owner && c.op->name == op; };
  std::erase_if(calls_, [&](const auto& kv) { return match(kv.second); });
  std::erase_if(deferredCalls_, [&](const auto& kv) { return match(kv.second); });
}

bool Scheduler::pending(const Component& owner, std::string_view op) const {
  auto match = [&](const Call& c) { return c.key == &owner && c.op->name == op; };
  return std::any_of(calls_.begin(), calls_.end(), [&](auto& kv) { return match(kv.second); }) ||
         std::any_of(deferredCalls_.begin(), deferredCalls_.end(),
                     [&](auto& kv) { return match(kv.second); });
}

void Scheduler::startSequence(Component& owner, Routine routine) {
  // This first stretch may finish the routine or deactivate its own object; in both cases nothing
  // is stored and the coroutine is destroyed on return.
  routine.resume();
  if (routine.done() || !owner.object().activeInHierarchy()) return;
  Sequence s{owner.weak_from_this(), &owner, std::move(routine), 0, 0};
  arm(s);
  if (running_)
    deferredSequences_.push_back(std::move(s));
  else
    sequences_.push_back(std::move(s));
}

void Scheduler::stopSequences(const Component& owner) {
  // A routine may stop itself while it runs, so stopped routines are only marked here and
  // dropped once nothing is executing them.
  for (auto& s : sequences_)
    if (s.key == &owner) s.stopped = true;
  std::erase_if(deferredSequences_, [&](const Sequence& s) { return s.key == &owner; });
  if (!running_) std::erase_if(sequences_, [](const Sequence& s) { return s.stopped; });
}

void Scheduler::forget(const Component& owner) {
  cancel(owner);
  stopSequences(owner);
}

// Turns the wait the routine has just stored into an absolute deadline: seconds(0.5) at game time
// 3 gives 3.5. Frame and Until waits get a deadline too, but ready() does not read it.
void Scheduler::arm(Sequence& s) {
  s.suspendedAt = clock_.frame();
  const Wait& w = s.routine.wait();
  s.deadline = w.kind == Wait::Kind::RealSeconds ? clock_.realTime() + w.seconds
                                                 : clock_.gameTime() + w.seconds;
}

bool Scheduler::ready(const Sequence& s) const {
  // Makes even seconds(0) or a condition that already holds wait for a later frame.
  if (clock_.frame() <= s.suspendedAt) return false;
  const Wait& w = s.routine.wait();
  switch (w.kind) {
    case Wait::Kind::Frame:
      return true;
    case Wait::Kind::GameSeconds:
      return clock_.gameTime() + kSlack >= s.deadline;
    case Wait::Kind::RealSeconds:
      return clock_.realTime() + kSlack >= s.deadline;
    case Wait::Kind::Until:
      // An empty condition counts as met; calling an empty std::function would throw.
      return !w.condition || w.condition();
  }
  return true;
}

void Scheduler::runDue() {
  running_ = true;
  runCalls();
  runSequences();
  running_ = false;
  for (auto& [key, call] : deferredCalls_)
    calls_.emplace(key, std::move(call));
  deferredCalls_.clear();
  // Only now is no routine executing, so stopped and finished ones can be destroyed.
  std::erase_if(sequences_, [](const Sequence& s) { return s.stopped || s.routine.done(); });
  for (auto& s : deferredSequences_)
    sequences_.push_back(std::move(s));
  deferredSequences_.clear();
}

void Scheduler::runCalls() {
  // Read once for the whole pass. With a period of 0.1, a call due at 0.1 and a game time of 0.35,
  // the call runs for 0.1, 0.2 and 0.3 and stays queued for 0.4.
  const double now = clock_.gameTime() + kSlack;
  while (!calls_.empty() && calls_.begin()->first.first <= now) {
    auto node = calls_.extract(nextDue(calls_));
    Call& call = node.mapped();
    auto owner = call.owner.lock();
    if (!owner || owner->destroyed()) continue;
    const bool repeating = call.period > 0;
    if (repeating) {
      // Re-queued before running, so the operation can cancel itself.
      node.key().first += call.period;
      // The operation may cancel itself, which frees the queued entry, so the call runs from this
      // copy. The entry keeps its order number and so its place among calls due at the same time.
      Call again = call;
      calls_.insert(std::move(node));
      callOperation(*owner, *again.op, again.arg, "repeat");
    } else {
      callOperation(*owner, *call.op, call.arg, "delay");
    }
  }
}

void Scheduler::runSequences() {
  const size_t count = sequences_.size();
  for (size_t i = 0; i < count; ++i) {
    Sequence& s = sequences_[i];
    if (s.stopped || s.routine.done()) continue;
    auto owner = s.owner.lock();
    if (!owner || owner->destroyed()) {
      s.stopped = true;
      continue;
    }
    if (!ready(s)) continue;
    s.routine.resume();
    // The vector is not resized while running (new sequences are deferred), so s is valid.
    if (!s.routine.done() && !s.stopped) arm(s);
  }
}

}  // namespace cradle
