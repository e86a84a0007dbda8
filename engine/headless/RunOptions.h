#pragma once
// The runner's command line. It is a stable interface (scripts and CI drive it), so
// option names and value formats only ever grow.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace cradle {

enum class RunMode { Run, CheckScenes };

// One --pref KEY=VALUE; the value is an integer when it reads entirely as one.
struct PrefAssignment {
  std::string key;
  std::variant<int, std::string> value;

  bool operator==(const PrefAssignment&) const = default;
};

struct RunOptions {
  RunMode mode = RunMode::Run;
  bool headless = false;
  std::string scene;     // empty: the build's first scene
  std::string dataDir;   // empty: the user's data folder
  std::string assetDir;  // empty: the game's own assets
  std::vector<PrefAssignment> prefs;
  // --host KEY=VALUE, in order; the engine carries them to the game's host unread.
  std::vector<std::pair<std::string, std::string>> hostSettings;
  std::string inputPath;  // empty: no scripted input
  std::string tracePath;  // empty: no trace; "-": standard output
  // At most one is set; with neither, the run lasts until the game quits.
  std::optional<double> seconds;
  std::optional<long long> frames;
  double dt = 1.0 / 60;
  std::uint32_t seed = 1;
  bool stats = false;
  bool verbose = false;
  // The game plays itself; with neither --seconds nor --frames the run ends with the level.
  bool autopilot = false;
  // With --autopilot: play the story from the first scene through every level.
  bool campaign = false;
  // Window only: write the last drawn frame as a PNG when the run ends.
  std::string screenshotPath;
  bool fullscreen = false;
  bool help = false;

  bool operator==(const RunOptions&) const = default;
};

struct ParseResult {
  RunOptions options;  // meaningful only when ok()
  std::string error;   // one line, for "cradle: <error>" followed by the usage

  bool ok() const { return error.empty(); }
};

// argv[0] is the program name. A repeated single-valued option keeps its last value.
ParseResult parseRunOptions(int argc, const char* const* argv);
std::string usageText();

}  // namespace cradle
