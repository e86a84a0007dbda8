#include "engine/prefs/DataFolder.h"

#include <cstdlib>

namespace cradle {

namespace {
constexpr const char* kAppFolder = "cradle";

bool usable(const char* value) {
  return value != nullptr && *value != '\0';
}
}  // namespace

std::filesystem::path defaultDataFolder() {
  return dataFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path dataFolderFor(const char* xdgDataHome, const char* home) {
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (usable(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / kAppFolder;
  }
  if (usable(home)) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
  std::error_code ec;
  std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  return temp / kAppFolder;
}

std::error_code createDataFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // An empty folder is the working directory, which already exists.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  return ec;
}

}  // namespace cradle
