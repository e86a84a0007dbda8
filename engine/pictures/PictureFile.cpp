#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/pictures/PictureFetch.h"

namespace cradle {

namespace {

FetchedBytes failed(PictureFailure failure, std::string reason) {
  FetchedBytes out;
  out.failure = failure;
  out.reason = std::move(reason);
  return out;
}

}  // namespace

FetchedBytes readPictureFile(const std::filesystem::path& path, const PictureLimits& limits) {
  namespace fs = std::filesystem;
  const std::string shown = "'" + path.string() + "'";
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return failed(PictureFailure::NoSuchFile, "no such file " + shown);
  if (!fs::is_regular_file(status))
    return failed(PictureFailure::Unreadable, shown + " is not a regular file");
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return failed(PictureFailure::Unreadable, "cannot read " + shown + ": " + ec.message());
  if (size > limits.maxBytes)
    return failed(PictureFailure::TooLarge, "file " + shown + " of " + std::to_string(size) +
                                                " bytes exceeds the limit of " +
                                                std::to_string(limits.maxBytes) + " bytes");

  std::ifstream in(path, std::ios::binary);
  FetchedBytes out;
  out.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) return failed(PictureFailure::Unreadable, "cannot read " + shown);
  return out;
}

}  // namespace cradle
