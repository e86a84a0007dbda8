#pragma once
// Where the game keeps data that outlives a run (preferences), following the XDG base
// directory convention.

#include <filesystem>
#include <system_error>

namespace cradle {

// $XDG_DATA_HOME/cradle, else $HOME/.local/share/cradle, else a folder in the temp dir.
std::filesystem::path defaultDataFolder();
// The same choice from given variable values (null or empty when unset).
std::filesystem::path dataFolderFor(const char* xdgDataHome, const char* home);

// Creates folder and its parents if missing.
std::error_code createDataFolder(const std::filesystem::path& folder);

}  // namespace cradle
