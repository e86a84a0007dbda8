/*
 * Reads a local picture into memory through a single file descriptor. The path is opened first;
 * location, file type and size are then checked on the descriptor itself before a byte is read.
 * Each failure becomes a FetchedBytes with a kind and a readable reason, and the descriptor is
 * closed on every way out.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/pictures/PictureFetch.h"

namespace cradle {

namespace {

namespace fs = std::filesystem;

FetchedBytes failed(PictureFailure failure, std::string reason) {
  FetchedBytes out;
  out.failure = failure;
  out.reason = std::move(reason);
  return out;
}

// Uses errno as it stands, so call it before another system call can overwrite the value.
std::string errnoText() {
  return std::error_code(errno, std::system_category()).message();
}

// Sole owner of a descriptor: copying is disabled because two owners would close the same number
// twice. A negative value from a failed open is held but not closed.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Where the open descriptor really is: the kernel's answer, after every link was followed.
fs::path realPathOf(int fd, std::error_code& ec) {
  return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
}

// Compares text only, so both paths must already have their links resolved. Against /a/b, the path
// /a/b/c.png gives "c.png" and passes; /a/bc/c.png gives "../bc/c.png" and fails, though a plain
// prefix test would accept it. The folder itself gives "." and fails too.
bool strictlyInside(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

}  // namespace

FetchedBytes readPictureFile(const fs::path& path, const PictureLimits& limits,
                             const fs::path& insideFolder) {
  const std::string shown = "'" + path.string() + "'";
  // Opened once and read through the same descriptor, so what was checked is what is read;
  // non-blocking, so a FIFO cannot stall the frame.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return failed(PictureFailure::NoSuchFile, "no such file " + shown);
    return failed(PictureFailure::Unreadable, "cannot open " + shown + ": " + errnoText());
  }
  if (!insideFolder.empty()) {
    std::error_code ec;
    const fs::path real = realPathOf(fd.get(), ec);
    std::error_code folderEc;
    // The folder's own links are resolved as well, so that both sides are in the same form. If
    // either lookup fails, the file is refused.
    const fs::path folder = fs::canonical(insideFolder, folderEc);
    if (ec || folderEc || !strictlyInside(real, folder))
      return failed(PictureFailure::BadAddress,
                    shown + " lies outside " + insideFolder.string() + " once opened");
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0)
    return failed(PictureFailure::Unreadable, "cannot read " + shown + ": " + errnoText());
  if (!S_ISREG(info.st_mode))
    return failed(PictureFailure::Unreadable, shown + " is not a regular file");
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > limits.maxBytes)
    return failed(PictureFailure::TooLarge, "file " + shown + " of " + std::to_string(size) +
                                                " bytes exceeds the limit of " +
                                                std::to_string(limits.maxBytes) + " bytes");
  FetchedBytes out;
  // The buffer is fixed at the size just checked, so a file that grows meanwhile cannot push the
  // read past maxBytes.
  out.bytes.resize(static_cast<std::size_t>(size));
  std::size_t have = 0;
  while (have < out.bytes.size()) {
    // A read may return less than asked: if 6 of 10 bytes arrive, the next pass asks for 4 at
    // offset 6.
    const ssize_t got = ::read(fd.get(), out.bytes.data() + have, out.bytes.size() - have);
    if (got == 0) break;  // shrank since fstat
    if (got < 0) {
      if (errno == EINTR) continue;
      return failed(PictureFailure::Unreadable, "cannot read " + shown + ": " + errnoText());
    }
    have += static_cast<std::size_t>(got);
  }
  // Drops the unfilled tail after an early end. An empty file yields no bytes and no failure here;
  // the decoder is what rejects it.
  out.bytes.resize(have);
  return out;
}

}  // namespace cradle
