/*
 * Runs one thread that sleeps until a snapshot is waiting, writes it with the mutex released and
 * queues an outcome. The mutex guards waiting_, writing_, stopping_ and outcomes_; wake_ signals
 * the thread, and idle_ signals callers of waitIdle.
 */
#include "engine/prefs/PrefWriter.h"

#include <unistd.h>

#include <exception>
#include <utility>

namespace cradle {

PrefWriter::PrefWriter(std::filesystem::path file, int reportTo)
    : file_(std::move(file)), reportTo_(reportTo), thread_([this] { run(); }) {}

PrefWriter::~PrefWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void PrefWriter::submit(std::uint64_t change, PrefValues values) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = Snapshot{change, std::move(values)};
  }
  wake_.notify_one();
}

void PrefWriter::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::vector<PrefWriter::Outcome> PrefWriter::takeOutcomes() {
  // A write finishing just after this check is picked up by the next call.
  if (!finished_.load(std::memory_order_acquire)) return {};
  std::lock_guard lock(mutex_);
  finished_.store(false, std::memory_order_relaxed);
  return std::exchange(outcomes_, {});
}

void PrefWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return waiting_ || stopping_; });
    // A waiting snapshot is tested before stopping_, so the destructor's join returns only after
    // it was written or failed.
    if (!waiting_) return;  // stopping with nothing left to write
    Snapshot snapshot = std::move(*waiting_);
    waiting_.reset();
    // Set under the same lock that empties waiting_, so waitIdle cannot see both clear while a
    // write is pending.
    writing_ = true;
    lock.unlock();

    Outcome outcome{snapshot.change, {}};
    try {
      if (replaceFileDurably(file_, encodePrefs(snapshot.values), outcome.error))
        report(snapshot.change);
    } catch (const std::exception& e) {  // out of memory: the values stay unsaved
      outcome.error = e.what();
    }

    lock.lock();
    outcomes_.push_back(std::move(outcome));
    finished_.store(true, std::memory_order_release);
    writing_ = false;
    if (!waiting_) idle_.notify_all();
  }
}

void PrefWriter::report(std::uint64_t change) const {
  if (reportTo_ < 0) return;
  const std::string line =
      "prefs: saved " + file_.string() + " up to change " + std::to_string(change) + "\n";
  // One write, so the line does not split around the main thread's output.
  [[maybe_unused]] ssize_t put = ::write(reportTo_, line.data(), line.size());
}

}  // namespace cradle
