#pragma once
// Getting the encoded bytes of a picture from a file or over http(s). Internal to the
// picture service; downloads run on its worker thread.

#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/pictures/PictureResult.h"

namespace cradle {

struct FetchedBytes {
  std::vector<unsigned char> bytes;
  PictureFailure failure = PictureFailure::None;
  int httpStatus = 0;
  std::string reason;
};

// With `insideFolder`, a file whose opened descriptor does not lie strictly inside that
// folder (after every link) is refused.
FetchedBytes readPictureFile(const std::filesystem::path& path, const PictureLimits& limits,
                             const std::filesystem::path& insideFolder = {});

struct CurlLibrary;

// Blocks until the transfer ends, fails, times out or `stop` is requested.
FetchedBytes downloadPicture(const std::string& url, const PictureLimits& limits,
                             std::stop_token stop);
// The same through the given libcurl; when it cannot be used, the download fails saying why.
FetchedBytes downloadPicture(const CurlLibrary& lib, const std::string& url,
                             const PictureLimits& limits, std::stop_token stop);

}  // namespace cradle
