/*
 * Turns the command line into a RunOptions value, driven by one table that also produces the error
 * lines and the help text. The parser looks up each argument in the table, takes a following value
 * if the row names one, and lets the row's function check and store it. Rules that involve two
 * options are checked once everything is read. The first problem ends parsing with a message and
 * default options.
 */
#include "engine/headless/RunOptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/TextNumber.h"

namespace cradle {

namespace {

constexpr std::string_view kCheckScenes = "check-scenes";

// from_chars accepts "inf" and "nan"; no duration means either.
std::optional<double> readPositiveSeconds(std::string_view text) {
  // Text that is not a number, zero, negative values and non-finite values all come back empty, so
  // callers need only one test.
  auto value = readWholeNumber<double>(text);
  if (!value || !std::isfinite(*value) || *value <= 0) return std::nullopt;
  return value;
}

// One row holds all that the parser and the help need to know about an option. apply stores the
// value and returns false to refuse it, upon which the parser builds the message from name and
// expects. It is a plain function pointer, so the lambdas in the table cannot capture anything.
struct OptionRow {
  std::string_view name;
  std::string_view valueName;  // empty: a flag
  std::string_view expects;    // completes "<name> expects ..., got '<value>'"
  std::string_view help;
  bool (*apply)(RunOptions& options, std::string_view value);
};

// The order here is the order of the help text. A new option needs a row and a field in
// RunOptions, and a check at the end of parseRunOptions if it conflicts with another option.
constexpr std::array kOptions = {
    OptionRow{"--headless", "", "", "run without a window or audio",
              [](RunOptions& o, std::string_view) {
                o.headless = true;
                return true;
              }},
    OptionRow{"--scene", "NAME", "a scene name", "start scene (default: the build's first)",
              [](RunOptions& o, std::string_view v) {
                o.scene = v;
                return true;
              }},
    OptionRow{"--assets", "DIR", "a folder",
              "asset folder with scenes/ and prefabs/ (default: the game's)",
              [](RunOptions& o, std::string_view v) {
                o.assetDir = v;
                // Storing before checking does no harm: a refusal makes the parser drop these
                // options and return fresh ones.
                return !v.empty();
              }},
    OptionRow{"--data-dir", "DIR", "a folder", "folder of the preference file",
              [](RunOptions& o, std::string_view v) {
                o.dataDir = v;
                return true;
              }},
    OptionRow{"--pref", "KEY=VALUE", "KEY=VALUE",
              "set a preference before start (repeatable; integer when VALUE is one)",
              [](RunOptions& o, std::string_view v) {
                auto eq = v.find('=');
                // The key must not be empty but the value may be: "name=" stores an empty string.
                if (eq == std::string_view::npos || eq == 0) return false;
                std::string_view text = v.substr(eq + 1);
                PrefAssignment pref{std::string(v.substr(0, eq)), std::string(text)};
                // The value starts as text and is replaced when it reads as an int: "level=3"
                // holds the integer 3, "level=3a" keeps the string "3a".
                if (auto number = readWholeNumber<int>(text)) pref.value = *number;
                o.prefs.push_back(std::move(pref));
                return true;
              }},
    OptionRow{"--host", "KEY[=VALUE]", "KEY=VALUE or a bare KEY",
              "a setting of the game's host (repeatable)",
              [](RunOptions& o, std::string_view v) {
                auto eq = v.find('=');
                if (v.empty() || eq == 0) return false;
                // A bare word is a switch of the host (`--host jni`).
                if (eq == std::string_view::npos) eq = v.size();
                // The clamp matters for a bare word, as substr throws when it starts past the end.
                // For "jni", eq is 3 and eq + 1 is 4, clamped to 3, which gives an empty value.
                o.hostSettings.emplace_back(std::string(v.substr(0, eq)),
                                            std::string(v.substr(std::min(eq + 1, v.size()))));
                return true;
              }},
    OptionRow{"--input", "FILE", "a file name", "scripted input (JSON Lines)",
              [](RunOptions& o, std::string_view v) {
                o.inputPath = v;
                return !v.empty();
              }},
    OptionRow{"--trace", "FILE", "a file name", "write the event trace to FILE ('-': stdout)",
              [](RunOptions& o, std::string_view v) {
                o.tracePath = v;
                return !v.empty();
              }},
    OptionRow{"--seconds", "S", "a positive number of seconds", "stop after S real seconds",
              [](RunOptions& o, std::string_view v) {
                o.seconds = readPositiveSeconds(v);
                return o.seconds.has_value();
              }},
    OptionRow{"--frames", "N", "a positive integer", "stop after N frames",
              [](RunOptions& o, std::string_view v) {
                o.frames = readWholeNumber<long long>(v);
                // Tests that a number was read before looking at it; zero and negative counts are
                // refused.
                return o.frames && *o.frames > 0;
              }},
    OptionRow{"--dt", "S", "seconds in (0, 1]", "real time per frame (default 1/60)",
              [](RunOptions& o, std::string_view v) {
                auto dt = readPositiveSeconds(v);
                // The upper bound is inclusive: 1 is accepted, 1.5 is not. The default dt stays
                // until a value has passed.
                if (!dt || *dt > 1) return false;
                o.dt = *dt;
                return true;
              }},
    OptionRow{"--seed", "N", "an unsigned 32-bit integer", "random seed (default 1)",
              [](RunOptions& o, std::string_view v) {
                auto seed = readWholeNumber<std::uint32_t>(v);
                if (seed) o.seed = *seed;
                return seed.has_value();
              }},
    OptionRow{"--stats", "", "", "print frame statistics at the end",
              [](RunOptions& o, std::string_view) {
                o.stats = true;
                return true;
              }},
    OptionRow{"--autopilot", "", "",
              "play the level and print its result as one JSON line (ends the run then)",
              [](RunOptions& o, std::string_view) {
                o.autopilot = true;
                return true;
              }},
    OptionRow{"--campaign", "", "",
              "with --autopilot: from the first scene through every level, Next after each",
              [](RunOptions& o, std::string_view) {
                o.campaign = true;
                return true;
              }},
    OptionRow{"--screenshot", "FILE", "a file name",
              "window: write the last frame as a PNG when the run ends",
              [](RunOptions& o, std::string_view v) {
                o.screenshotPath = v;
                return !v.empty();
              }},
    OptionRow{"--fullscreen", "", "", "window: start full screen (F11 toggles)",
              [](RunOptions& o, std::string_view) {
                o.fullscreen = true;
                return true;
              }},
    OptionRow{"--verbose", "", "", "log info lines to stderr",
              [](RunOptions& o, std::string_view) {
                o.verbose = true;
                return true;
              }},
    OptionRow{"--help", "", "", "print this text",
              [](RunOptions& o, std::string_view) {
                // Only noted here. Parsing goes on, so a mistake elsewhere on the line still
                // yields an error instead of the help request.
                o.help = true;
                return true;
              }},
};

// Matches the full name only, so "--seed=5" is not found and ends up as an unknown option. The
// pointer refers to the constant table and stays valid for the whole run.
const OptionRow* findOption(std::string_view name) {
  for (const OptionRow& row : kOptions) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// The message must not be empty, because ok() judges success by that alone.
ParseResult failure(std::string message) {
  return {RunOptions{}, std::move(message)};
}

}  // namespace

ParseResult parseRunOptions(int argc, const char* const* argv) {
  ParseResult result;
  int i = 1;
  // The mode word counts only as the first argument; further on it is reported as an unexpected
  // argument.
  if (i < argc && argv[i] == kCheckScenes) {
    result.options.mode = RunMode::CheckScenes;
    ++i;
  }
  for (; i < argc; ++i) {
    std::string_view arg = argv[i];
    const OptionRow* row = findOption(arg);
    if (!row) {
      // A lone "-" is not treated as an option name, since it can stand for standard output as a
      // value.
      if (arg.starts_with('-') && arg != "-")
        return failure("unknown option '" + std::string(arg) + "'");
      return failure("unexpected argument '" + std::string(arg) + "'");
    }
    std::string_view value;
    // The next argument is taken as the value even if it starts with a dash. This lets "--trace -"
    // work, and it also means "--trace --stats" names a file "--stats" and turns no statistics on.
    if (!row->valueName.empty()) {
      if (i + 1 >= argc) {
        return failure(std::string(row->name) + " expects " + std::string(row->expects) +
                       ", got nothing");
      }
      value = argv[++i];
    }
    if (!row->apply(result.options, value)) {
      return failure(std::string(row->name) + " expects " + std::string(row->expects) + ", got '" +
                     std::string(value) + "'");
    }
  }
  // These checks wait until all arguments are read, so the order in which the options were given
  // makes no difference.
  if (result.options.seconds && result.options.frames) {
    return failure("--seconds and --frames cannot be combined");
  }
  if (result.options.campaign && !result.options.autopilot) {
    return failure("--campaign needs --autopilot");
  }
  if (result.options.campaign && !result.options.scene.empty()) {
    return failure("--campaign starts at the first scene; drop --scene");
  }
  if (result.options.headless && !result.options.screenshotPath.empty()) {
    return failure("--screenshot needs the window; drop --headless");
  }
  return result;
}

std::string usageText() {
  std::string text =
      "usage: cradle [check-scenes] [options]\n"
      "  check-scenes       load every scene of the build, report problems and exit\n";
  for (const OptionRow& row : kOptions) {
    std::string left = "  " + std::string(row.name);
    if (!row.valueName.empty()) left += " " + std::string(row.valueName);
    // Pads the left column to 21 characters, in line with the check-scenes text above. A longer
    // entry would still get one space before its help.
    left.resize(std::max<std::size_t>(left.size() + 1, 21), ' ');
    text += left + std::string(row.help) + "\n";
  }
  text += "--seconds and --frames cannot be combined; with neither, run until the game quits.\n";
  return text;
}

}  // namespace cradle
