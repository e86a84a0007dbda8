#pragma once
// An advisory lock (flock) on a lock file in the data folder, held for the life of this
// object, so that only one running game writes the folder's preference file. The kernel
// drops it when the process ends, also when it is killed.

#include <filesystem>
#include <string>

namespace cradle {

class FolderLock {
 public:
  enum class State {
    Held,       // this process owns the folder
    Elsewhere,  // another process holds the lock
    Unlocked,   // no lock could be taken (the folder cannot be created, no lock support)
  };

  static constexpr const char* kFileName = "prefs.lock";

  // Creates the folder when missing; never blocks.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  // Why the state is Unlocked.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  State state_ = State::Unlocked;
  std::string problem_;
};

}  // namespace cradle
