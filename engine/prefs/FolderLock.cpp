/*
 * Creates the data folder, opens the lock file in it and asks for an exclusive lock without
 * waiting; state_ turns to Held only on the last line, so every earlier return leaves Unlocked or
 * Elsewhere.
 */
#include "engine/prefs/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/prefs/DataFolder.h"

namespace cradle {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  if (std::error_code ec = createDataFolder(folder)) {
    problem_ = "cannot create " + folder.string() + ": " + ec.message();
    return;
  }
  const std::filesystem::path file = folder / kFileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) {
    problem_ = "cannot open " + file.string() + ": " +
               std::error_code(errno, std::system_category()).message();
    return;
  }
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // A signal interrupted the call, which says nothing about the lock, so it is tried again.
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      state_ = State::Elsewhere;
    } else {
      problem_ = "cannot lock " + file.string() + ": " +
                 std::error_code(errno, std::system_category()).message();
    }
    return;
  }
  state_ = State::Held;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace cradle
