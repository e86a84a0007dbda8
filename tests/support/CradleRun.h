#pragma once
// Runs the real cradle binary headless with a fresh data folder and reads back its JSON Lines
// trace, for tests that play scenes end to end.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

namespace cradle::test {

using Trace = std::vector<nlohmann::json>;
using Pred = std::function<bool(const nlohmann::json&)>;

inline std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Played {
  int status = -1;
  std::string err;
  Trace trace;

  Trace::const_iterator find(const Pred& pred, Trace::const_iterator from) const {
    return std::find_if(from, trace.end(), pred);
  }
  Trace::const_iterator find(const Pred& pred) const { return find(pred, trace.begin()); }
  // The last match before `to`, or end().
  Trace::const_iterator findBefore(const Pred& pred, Trace::const_iterator to) const {
    auto back = std::find_if(std::make_reverse_iterator(to), trace.crend(), pred);
    return back == trace.crend() ? trace.end() : std::prev(back.base());
  }
  bool found(Trace::const_iterator it) const { return it != trace.end(); }
  long count(const Pred& pred, Trace::const_iterator from, Trace::const_iterator to) const {
    return std::count_if(from, to, pred);
  }
  long count(const Pred& pred) const { return count(pred, trace.begin(), trace.end()); }
  // The value the key holds after the writes in [from, to), if any.
  std::optional<long long> lastPref(const std::string& key, Trace::const_iterator from,
                                    Trace::const_iterator to) const {
    std::optional<long long> value;
    for (auto it = from; it != to; ++it)
      if ((*it)["ev"] == "pref" && (*it)["key"] == key) value = (*it)["value"].get<long long>();
    return value;
  }
  std::vector<std::string> scenes() const {
    std::vector<std::string> out;
    for (const nlohmann::json& e : trace)
      if (e["ev"] == "scene") out.push_back(e["name"]);
    return out;
  }
};

// One line of an input script: at a real second, the rest of the JSON object.
struct Step {
  double at;
  std::string command;
};

inline std::string click(const std::string& path) {
  return R"("do": "click", "path": ")" + path + "\"";
}
inline std::string message(const std::string& object, const std::string& op) {
  return R"("do": "host", "object": ")" + object + R"(", "op": ")" + op + "\"";
}
inline const std::string kQuit = R"("do": "quit")";

// A data folder of its own per test, removed afterwards; `play` runs the binary in it.
class CradleRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = std::filesystem::temp_directory_path() /
           ("cradle-run-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // `args` are appended to `cradle --headless --dt 0.1 --data-dir DIR --trace -` as shell words.
  Played play(const std::string& args) const {
    const std::filesystem::path out = dir_ / "stdout", err = dir_ / "stderr";
    const std::string command = std::string(CRADLE_BIN_DIR) +
                                "/cradle --headless --dt 0.1 --data-dir " + dir_.string() +
                                " --trace - " + args + " >" + out.string() + " 2>" + err.string();
    Played run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = slurp(err);
    std::istringstream in(slurp(out));
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line.front() == '{') run.trace.push_back(nlohmann::json::parse(line));
    return run;
  }

  // `play` with the steps written as the run's input script.
  Played playSteps(const std::vector<Step>& steps, const std::string& extra = "") const {
    const std::filesystem::path script = dir_ / "input.jsonl";
    {
      std::ofstream lines(script);
      for (const Step& s : steps)
        lines << "{\"at\": " << s.at << ", " << s.command << "}\n";
    }
    return play("--input " + script.string() + " " + extra);
  }

  std::filesystem::path dir_;
};

}  // namespace cradle::test
