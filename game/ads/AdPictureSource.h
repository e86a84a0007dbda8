#pragma once
// Which pictures the self-promotion ad may load. Addresses come from the host's answer and
// file names from scene settings; neither may reach files outside the streaming folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace cradle {

struct AdPictureSource {
  std::string source;  // what to hand to the picture service; empty when refused
  std::string error;   // why it was refused

  bool ok() const { return !source.empty(); }
};

// http and https addresses pass as they are. A local path (no scheme) is taken relative to
// the streaming folder and must stay inside it (after "..", and symbolic links that exist);
// file:// and every other scheme are refused. A link can still change before the file is
// read, so the read itself checks again (PictureService::request with the folder).
AdPictureSource adPictureFromAddress(std::string_view address,
                                     const std::filesystem::path& streamingFolder);

// The streaming-folder file <name>.png; `name` must be one plain file name (no folder
// separators, not "." or "..").
AdPictureSource adPictureFromName(std::string_view name,
                                  const std::filesystem::path& streamingFolder);

}  // namespace cradle
