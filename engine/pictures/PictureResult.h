#pragma once
// The outcome of a picture request: a texture, or the reason there is none.

#include <chrono>
#include <cstddef>
#include <string>

#include "engine/pictures/Texture.h"

namespace cradle {

enum class PictureFailure {
  None,
  BadAddress,  // malformed address or a scheme other than http, https and file
  NoSuchFile,
  Unreadable,  // the file exists but could not be read
  Network,     // no connection, name not resolved, transfer broken off
  HttpStatus,  // the server answered with a status other than 2xx
  TimedOut,
  TooLarge,  // the download or the decoded picture exceeds its limit
  NotAnImage,
};

struct PictureResult {
  std::string source;     // the address or path as requested
  TextureHandle texture;  // set exactly when the request succeeded
  PictureFailure failure = PictureFailure::None;
  int httpStatus = 0;  // the server's final status, 0 when none was received
  std::string reason;  // readable explanation of a failure, empty on success

  bool ok() const { return texture != nullptr; }
};

struct PictureLimits {
  std::chrono::milliseconds timeout{15000};  // a whole download, connection included
  std::size_t maxBytes = 16u << 20;          // encoded size, downloaded or read
  int maxDimension = 8192;                   // width and height of the decoded picture
};

}  // namespace cradle
