// The campaign through the real binary from a fresh data folder: the front end passed by
// its buttons, one result line per level in story order, Next after each completed level,
// a summary line, and an exit status that says whether the whole story was completed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/CradleRun.h"

namespace cradle::test {
namespace {

using nlohmann::json;

// Runs the binary to its end, then turns the files it leaves behind into values a test can check:
// standard output gives the result lines and the summary, the trace gives scene names, and
// prefs.json gives the stored preferences. The story test adds up its own totals from the result
// lines and holds the summary, exit status and preferences against them, so it checks a story that
// stops early as strictly as a whole one. The options test needs no files and looks at exit
// statuses alone.
class CampaignRun : public CradleRun {
 protected:
  struct Outcome {
    int status = -1;
    std::string err;
    std::vector<json> results;
    json summary;
    std::vector<std::string> scenes;
    json prefs;
  };

  // At the game's own frame time: the autopilot steers frame by frame.
  Outcome campaign(const std::string& args = "") const {
    const auto out = dir_ / "out", trace = dir_ / "trace";
    const std::string command = std::string(CRADLE_BIN_DIR) +
                                "/cradle --headless --autopilot --campaign --data-dir " +
                                dir_.string() + " --trace " + trace.string() + " " + args + " >" +
                                out.string() + " 2>" + (dir_ / "err").string();
    Outcome run;
    const int raw = std::system(command.c_str());
    // std::system gives a wait status, not an exit code, so 3 has to be unpacked by WEXITSTATUS. A
    // command that did not exit normally becomes -1, which no check here expects.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = slurp(dir_ / "err");
    std::istringstream lines(slurp(out));
    for (std::string line; std::getline(lines, line);) {
      const json j = json::parse(line);
      // The "campaign" key tells the summary from a level's result. Each line must be JSON, as
      // json::parse throws on other text.
      if (j.contains("campaign"))
        run.summary = j;
      else
        run.results.push_back(j);
    }
    std::istringstream events(slurp(trace));
    for (std::string line; std::getline(events, line);)
      if (const json e = json::parse(line); e["ev"] == "scene") run.scenes.push_back(e["name"]);
    run.prefs = json::parse(slurp(dir_ / "prefs.json"));
    return run;
  }
};

TEST_F(CampaignRun, PlaysTheStoryInOrderFromTheSplash) {
  const Outcome run = campaign();
  ASSERT_GE(run.scenes.size(), 4u) << run.err;
  EXPECT_EQ(std::vector<std::string>(run.scenes.begin(), run.scenes.begin() + 4),
            (std::vector<std::string>{"Splash", "Menu", "LevelSelection", "GamePlay 3"}));

  ASSERT_FALSE(run.results.empty()) << run.err;
  int completed = 0, stars = 0;
  for (size_t i = 0; i < run.results.size(); ++i) {
    const json& r = run.results[i];
    EXPECT_EQ(r["level"], static_cast<int>(i)) << "levels in story order";
    // The last line is exempt, since a lost level may end the campaign there.
    if (i + 1 < run.results.size()) {
      EXPECT_EQ(r["result"], "complete") << "Next only after a win";
    }
    completed += r["result"] == "complete" ? 1 : 0;
    stars += r["stars"].get<int>();
  }
  EXPECT_EQ(run.results.front()["result"], "complete") << "level 0 has its content";

  ASSERT_TRUE(run.summary.is_object()) << "a summary line";
  EXPECT_EQ(run.summary["levels"], run.results.size());
  EXPECT_EQ(run.summary["completed"], completed);
  EXPECT_EQ(run.summary["stars"], stars);
  // The levels run from 0 to 25, hence 26 wins. If levels 0 to 2 are won and 3 is lost, there are
  // four result lines, completed is 3, the exit status is 3 and ULockLevel is 3.
  const bool whole = completed == 26 && run.summary["survival"] == true;
  EXPECT_EQ(run.summary["campaign"], whole ? "complete" : "failed");
  EXPECT_EQ(run.status, whole ? 0 : 3);
  EXPECT_EQ(run.prefs["i"]["ULockLevel"], completed) << "each win unlocks the next level";
  if (whole) {
    EXPECT_EQ(run.scenes.back(), "SurvivalMode");
    EXPECT_EQ(run.results.back()["level"], 25);
    EXPECT_EQ(run.results.back()["stars"], 3) << "the survival level always gives three stars";
  }
}

TEST(CampaignOptions, NeedTheAutopilotAndStartAtTheFirstScene) {
  const std::string cradle = std::string(CRADLE_BIN_DIR) + "/cradle --headless ";
  auto status = [](const std::string& command) {
    const int raw = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(status(cradle + "--campaign"), 2);
  EXPECT_EQ(status(cradle + "--autopilot --campaign --scene Menu"), 2);
}

}  // namespace
}  // namespace cradle::test
