// The cradle executable as tools outside the project use it: command line, exit status,
// trace on standard output, and the scene check.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test builds a command line, runs the real binary through the fixture's cradle(), and judges
// the exit status, the captured output and the files left in a folder of its own. trace() parses
// the events out of standard output, so it is useful for runs given "--trace -". Timing and input
// tests use the small probe assets, while tests of broken content first copy an asset folder,
// damage the copy and point check-scenes at it, leaving the source assets as they were.
struct Outcome {
  int status = -1;
  std::string out, err;
  std::vector<json> trace() const {
    std::vector<json> lines;
    std::istringstream in(out);
    // Lines that do not open with a brace are skipped, so ordinary console text may be mixed in
    // with the trace. A line that does open with one must be complete JSON, or parse throws and
    // the test fails.
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line.front() == '{') lines.push_back(json::parse(line));
    return lines;
  }
};

// A file that cannot be opened reads as an empty string, so a missing file shows up in the
// caller's own check or in json::parse.
std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CradleCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep tests running in parallel from sharing
    // output files or stored preferences.
    dir_ = fs::temp_directory_path() /
           ("cradle-cli-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Outcome cradle(const std::string& args) {
    const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
    // The string goes through a shell, which is why callers put single quotes round a name with a
    // space, such as 'GamePlay 3'. Both streams go to files that are read back once the process
    // has ended.
    std::string command = std::string(CRADLE_BIN_DIR) + "/cradle " + args + " >" + out.string() +
                          " 2>" + err.string();
    Outcome run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(out);
    run.err = slurp(err);
    return run;
  }

  fs::path dir_;
};

const std::string kProbe = std::string(CRADLE_TEST_DATA) + "/../fixtures/probe";

// The autopilot's level 0 passes the sink and the dispenser, whose scripts log their marker
// lines ("call2", "call1;"): the console shows them only with --verbose.
TEST_F(CradleCli, MarkerLinesReachTheConsoleOnlyWhenVerbose) {
  for (const bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "plain");
    // Both passes use the same data folder. Clearing it keeps the preferences stored by the plain
    // run from becoming the starting state of the verbose one.
    fs::remove_all(dir_ / "data");
    Outcome run = cradle("--headless --scene 'GamePlay 3' --pref Level=0 --autopilot --dt 0.1" +
                         std::string(verbose ? " --verbose" : "") + " --data-dir " +
                         (dir_ / "data").string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"result\":\"complete\""), std::string::npos) << run.out;
    if (verbose) {
      EXPECT_NE(run.err.find("diagnostic: call1;"), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("diagnostic: call2"), std::string::npos) << run.err;
    } else {
      // The whole stream has to be empty, so a warning of another kind fails the plain run too.
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST_F(CradleCli, ProbeTraceShowsEachTimingRule) {
  Outcome run = cradle("--headless --assets " + kProbe + " --data-dir " + dir_.string() +
                       " --input " + kProbe + "/input.jsonl --trace -");
  ASSERT_EQ(run.status, 0) << run.err;
  auto trace = run.trace();
  ASSERT_FALSE(trace.empty());

  auto has = [&](auto pred) { return std::any_of(trace.begin(), trace.end(), pred); };
  auto call = [&](const std::string& op, const std::string& via) {
    // "ev" is tested first, so "op" and "via" are read only from call events. Both must match on
    // the same event: the right operation reached by another route does not count.
    return has(
        [&](const json& e) { return e["ev"] == "call" && e["op"] == op && e["via"] == via; });
  };
  auto logged = [&](const std::string& text) {
    return has([&](const json& e) {
      return e["ev"] == "log" && e["msg"].get<std::string>().find(text) != std::string::npos;
    });
  };
  EXPECT_TRUE(call("Probe.Tick", "delay"));
  EXPECT_TRUE(call("Probe.Beat", "repeat"));
  EXPECT_TRUE(call("Probe.LoadScene", "button"));
  EXPECT_TRUE(logged("sequence after 1 game second"));
  EXPECT_TRUE(logged("sequence ended after 0.5 real seconds"));
  EXPECT_TRUE(has(
      [](const json& e) { return e["ev"] == "pref" && e["key"] == "Level" && e["value"] == 3; }));
  EXPECT_TRUE(has([](const json& e) { return e["ev"] == "scene" && e["name"] == "ProbeB"; }));
  EXPECT_EQ(trace.back()["ev"], "end");
  EXPECT_EQ(trace.back()["reason"], "quit");

  // Between the two time-scale changes game time stands still while real time runs on.
  auto stop = std::find_if(trace.begin(), trace.end(),
                           [](const json& e) { return e["ev"] == "timescale" && e["value"] == 0; });
  // This search also starts at the beginning of the trace, so it finds the run's first change to
  // 1. The loop below walks from stop up to go and relies on go coming later.
  auto go = std::find_if(trace.begin(), trace.end(),
                         [](const json& e) { return e["ev"] == "timescale" && e["value"] == 1; });
  ASSERT_NE(stop, trace.end());
  ASSERT_NE(go, trace.end());
  EXPECT_DOUBLE_EQ((*stop)["t"].get<double>(), (*go)["t"].get<double>());
  EXPECT_NEAR((*go)["rt"].get<double>() - (*stop)["rt"].get<double>(), 1.0, 1e-6);
  for (auto it = stop; it != go; ++it)
    EXPECT_FALSE((*it)["ev"] == "call" && (*it)["via"] == "repeat") << it->dump();

  // The preference write reached the file in the data folder.
  EXPECT_EQ(json::parse(slurp(dir_ / "prefs.json"))["i"]["Level"], 3);
}

TEST_F(CradleCli, SameInputGivesTheSameTrace) {
  std::string args = "--headless --assets " + kProbe + " --data-dir " + dir_.string() +
                     " --input " + kProbe + "/input.jsonl --trace -";
  Outcome first = cradle(args);
  // The first run stored its preferences in the folder both runs share. Left there, they would be
  // read by the second run, and the traces could differ for that reason alone.
  fs::remove(dir_ / "prefs.json");
  Outcome second = cradle(args);
  // The raw text is compared, so event order, time stamps and number formatting must all agree.
  EXPECT_EQ(first.out, second.out);
}

TEST_F(CradleCli, FramesAndSecondsEndTheRun) {
  struct Case {
    std::string args;
    long long frame;
    std::string reason;
  };
  // One second at 0.1 a frame is 10 frames, so the second case ends at frame 10 with the reason
  // "seconds", while the first stops at the 30 frames it asked for.
  for (const Case& c :
       {Case{"--frames 30", 30, "frames"}, Case{"--seconds 1 --dt 0.1", 10, "seconds"}}) {
    Outcome run = cradle("--headless --assets " + kProbe + " --data-dir " + dir_.string() +
                         " --trace - " + c.args);
    ASSERT_EQ(run.status, 0) << c.args << ": " << run.err;
    auto trace = run.trace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back()["frame"], c.frame) << c.args;
    EXPECT_EQ(trace.back()["reason"], c.reason) << c.args;
  }
}

TEST_F(CradleCli, PrefOptionsAreWrittenBeforeTheFirstScene) {
  Outcome run = cradle("--headless --assets " + kProbe + " --data-dir " + dir_.string() +
                       " --frames 1 --pref Level=7 --pref Name=mother --trace -");
  ASSERT_EQ(run.status, 0) << run.err;
  auto trace = run.trace();
  // The three events read below must exist before they are indexed, hence an assertion that stops
  // the test. They also fix the order: preferences as given on the command line, then the scene.
  ASSERT_GE(trace.size(), 3u);
  EXPECT_EQ(trace[0]["ev"], "pref");
  EXPECT_EQ(trace[0]["value"], 7);
  EXPECT_EQ(trace[1]["value"], "mother");
  EXPECT_EQ(trace[2]["ev"], "scene");
}

TEST_F(CradleCli, BadInputLinesAreReportedAndTheRunGoesOn) {
  // The first line is valid JSON with an unknown action, and the second names an operation that
  // does not exist. The third still has to end the run, which shows that neither stopped the
  // input. Reports count lines from 1.
  std::ofstream(dir_ / "input.jsonl") << "{\"at\":0,\"do\":\"fly\"}\n"
                                      << "{\"at\":0.1,\"do\":\"press\",\"op\":\"No.Such\"}\n"
                                      << "{\"at\":0.2,\"do\":\"quit\"}\n";
  Outcome run = cradle("--headless --assets " + kProbe + " --data-dir " + dir_.string() +
                       " --input " + (dir_ / "input.jsonl").string() + " --trace -");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("input.jsonl:1"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("input line 2"), std::string::npos) << run.err;
  EXPECT_EQ(run.trace().back()["reason"], "quit");
}

TEST_F(CradleCli, ExitStatusByKindOfProblem) {
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  // Status 2 covers bad options and an input file that cannot be opened; status 1 covers a scene
  // that cannot be found. The message must name the culprit as well.
  const Case cases[] = {
      {"--frames x", 2, "--frames"},
      {"--frames 3 --seconds 1", 2, "cannot be combined"},
      {"--headless --assets " + kProbe + " --scene Nowhere --frames 1", 1, "Nowhere"},
      {"--headless --assets " + kProbe + " --input /no/such/file --frames 1", 2, "/no/such/file"},
  };
  for (const Case& c : cases) {
    Outcome run = cradle(c.args + " --data-dir " + dir_.string());
    EXPECT_EQ(run.status, c.status) << c.args << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
}

TEST_F(CradleCli, CheckScenesPassesOnShippedScenes) {
  Outcome run = cradle("check-scenes");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(": ok"), std::string::npos) << run.out;
}

TEST_F(CradleCli, CheckScenesNamesFileObjectAndFieldOfABrokenCopy) {
  const fs::path copy = dir_ / "assets";
  fs::copy(kProbe, copy, fs::copy_options::recursive);
  std::string scene = slurp(copy / "scenes" / "ProbeA.json");
  // The 12 characters replaced are exactly the old key and value, and a string takes the number's
  // place. If the fixture no longer holds that text, find returns npos and replace throws, so the
  // test cannot go on with an undamaged scene.
  scene.replace(scene.find("\"delay\": 0.5"), 12, "\"delay\": \"soon\"");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // binary reads it.
  std::ofstream(copy / "scenes" / "ProbeA.json") << scene;

  Outcome run = cradle("check-scenes --assets " + copy.string());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("ProbeA.json"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("object 'Probe'"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("field 'Probe.delay'"), std::string::npos) << run.err;
}

// The shipped house with level 0's second task point stripped of its script and its
// waypoints unlinked: the report names the level, the point and what is missing.
TEST_F(CradleCli, CheckScenesReportsBrokenLevelContentOfTheHouse) {
  const fs::path copy = dir_ / "assets";
  fs::copy(CRADLE_ASSET_DIR, copy, fs::copy_options::recursive);
  const fs::path house = copy / "scenes" / "GamePlay 3.json";
  json scene = json::parse(slurp(house));
  for (json& root : scene["objects"]) {
    if (root["name"] == "Levels") {
      // The indices follow the path Levels/Level0/checkPointParent/P1 seen in the expected
      // message. The name check stops the test if the scene's order changes, before the wrong
      // object is damaged.
      json& p1 = root["children"][0]["children"][0]["children"][1];
      ASSERT_EQ(p1["name"], "P1");
      json kept = json::array();
      for (const json& c : p1["components"])
        if (c["type"] != "PickPointScript") kept.push_back(c);
      p1["components"] = kept;
    }
    // The waypoint objects stay and only the links in their first component are emptied, so the
    // report must come from following the graph, not from missing objects.
    if (root["name"] == "Waypoints")
      for (json& w : root["children"])
        w["components"][0]["links"] = json::array();
  }
  std::ofstream(house) << scene.dump();

  Outcome run = cradle("check-scenes --assets " + copy.string());
  // Both faults are expected in one run, so the check has to carry on after the first problem it
  // finds.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("object 'Levels/Level0/checkPointParent/P1': level 0: chain point 1 "
                         "has no PickPointScript"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("object 'Levels/Level0/checkPointParent/P3': level 0: the waypoint "
                         "graph does not lead here"),
            std::string::npos)
      << run.err;
}

TEST_F(CradleCli, CheckScenesReadsAnimatorControllersToo) {
  const fs::path copy = dir_ / "assets";
  fs::copy(kProbe, copy, fs::copy_options::recursive);
  fs::create_directories(copy / "animators");
  // The two controllers differ only in the sign of the length, so the report can be pinned to that
  // one value.
  std::ofstream(copy / "animators" / "Good.json") << R"({"states": [{"name": "A", "length": 1}]})";
  std::ofstream(copy / "animators" / "Broken.json")
      << R"({"states": [{"name": "A", "length": -1}]})";

  Outcome run = cradle("check-scenes --assets " + copy.string());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Broken.json: states[0].length"), std::string::npos) << run.err;
  // The sound file must not be named, while the count of 2 in the summary shows that it was read.
  EXPECT_EQ(run.err.find("Good.json"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("2 animator controllers: 1 problem(s)"), std::string::npos) << run.out;
}

}  // namespace
