#pragma once
// What a picture request names: a remote address, a local file, or nothing usable.
// Internal to the picture service.

#include <filesystem>
#include <string>
#include <string_view>

namespace cradle {

struct PictureSource {
  enum class Kind { Remote, Local, Invalid };
  Kind kind = Kind::Invalid;
  std::string url;             // Remote: the address as given
  std::filesystem::path path;  // Local: the file
  std::string error;           // Invalid: why
  std::string name;            // the last path segment without extension, for the texture
};

// "http://..." and "https://..." are remote, "file:///abs/path" (percent-escapes decoded)
// and any text without a scheme are local paths; other schemes are invalid.
PictureSource parsePictureSource(std::string_view address);

}  // namespace cradle
