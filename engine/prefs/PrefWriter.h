#pragma once
// Writes snapshots of the preferences to disk on a thread of its own, so that a frame that
// changes a key never waits for the disk. One write at a time; a snapshot handed over while
// another is still waiting replaces it (the latest wins, bursts coalesce). Each write is
// the durable replace of replaceFileDurably, so what a finished write reported is on disk.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PrefFile.h"

namespace cradle {

class PrefWriter {
 public:
  // A finished write: the store's change count of its snapshot, and the error if it failed.
  struct Outcome {
    std::uint64_t change = 0;
    std::string error;
  };

  // `reportTo` >= 0: after each successful write, one line
  // "prefs: saved <file> up to change N" goes to that descriptor (crash tests read it).
  explicit PrefWriter(std::filesystem::path file, int reportTo = -1);
  // Finishes the write in hand and the one waiting, then stops.
  ~PrefWriter();
  PrefWriter(const PrefWriter&) = delete;
  PrefWriter& operator=(const PrefWriter&) = delete;

  void submit(std::uint64_t change, PrefValues values);
  // Blocks until nothing is waiting or being written.
  void waitIdle();
  // Outcomes finished since the last call, in order.
  std::vector<Outcome> takeOutcomes();

 private:
  struct Snapshot {
    std::uint64_t change;
    PrefValues values;
  };

  void run();
  void report(std::uint64_t change) const;

  const std::filesystem::path file_;
  const int reportTo_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<Snapshot> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<Outcome> outcomes_;
  // Set with `outcomes_` growing: the game asks every frame and mostly finds nothing, which
  // must not take the lock the writer holds.
  std::atomic<bool> finished_{false};
  std::thread thread_;  // last, so it starts after everything it uses
};

}  // namespace cradle
