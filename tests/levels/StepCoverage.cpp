// Step coverage of the autopilot's level runs: every step of the task table of each level
// listed is reached in at least one run, either as a `task` event or, for the steps inside
// the milk dispenser, by the dispenser moving the chain past the step on its own.
//
//   cradle_step_coverage LEVELS_FILE TRACE_DIR
//
// TRACE_DIR holds level<N>-dt<R>.jsonl files of task and chain events. Prints the steps
// never reached, one level a line; exits 1 when there is any (or no run of a listed level).

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/tasks/TaskTable.h"

namespace {

namespace fs = std::filesystem;
using cradle::TaskScript;

constexpr int kOpenTable = 1000;  // a table with rows for every step from some step on

std::vector<int> listedLevels(const fs::path& file) {
  std::vector<int> levels;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream row(line);
    int level = 0;
    if (line.empty() || line[0] == '#' || !(row >> level)) continue;
    levels.push_back(level);
  }
  return levels;
}

// The first step without a row, or kOpenTable.
int tableLength(const TaskScript& script) {
  for (int step = 0; step < kOpenTable; ++step)
    if (!cradle::resolveStep(script, step)) return step;
  return kOpenTable;
}

struct Reached {
  std::set<int> steps;
  int chainEnd = 0;  // the highest chain counter seen: the index of the final point
  int runs = 0;
};

// One run: its task steps, and the steps the chain passed with no task event (the
// dispenser's advance replaces the step of the point inside it).
void readRun(const fs::path& file, Reached& reached) {
  std::ifstream in(file);
  std::set<int> tasks;
  ++reached.runs;
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded()) continue;
    if (event.value("ev", "") == "task") {
      tasks.insert(event.value("step", -1));
      reached.steps.insert(event.value("step", -1));
    } else if (event.value("ev", "") == "chain") {
      const int counter = event.value("counter", 0);
      reached.chainEnd = std::max(reached.chainEnd, counter);
      if (counter > 0 && !tasks.contains(counter - 1)) reached.steps.insert(counter - 1);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: cradle_step_coverage LEVELS_FILE TRACE_DIR\n";
    return 2;
  }
  std::map<int, Reached> byLevel;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(argv[2], ec)) {
    const std::string name = entry.path().filename().string();
    int level = -1;
    if (std::sscanf(name.c_str(), "level%d-", &level) == 1) readRun(entry.path(), byLevel[level]);
  }
  bool whole = true;
  for (int level : listedLevels(argv[1])) {
    const TaskScript* script = cradle::taskScriptOf(level);
    if (!script) continue;  // the level ends by its appliances alone
    const Reached& reached = byLevel[level];
    if (reached.runs == 0) {
      std::cout << "level " << level << ": no run\n";
      whole = false;
      continue;
    }
    int length = tableLength(*script);
    if (length == kOpenTable) length = reached.chainEnd;
    std::string missing;
    for (int step = 0; step < length; ++step)
      if (!reached.steps.contains(step)) missing += " " + std::to_string(step);
    if (!missing.empty()) {
      std::cout << "level " << level << ": steps never reached:" << missing << "\n";
      whole = false;
    }
  }
  if (whole) std::cout << "every step of the listed levels was reached\n";
  return whole ? 0 : 1;
}
