// The real binary against asset and preference files a hostile tester would hand it: every
// one ends with a clear message naming the file and place and the contract's exit status,
// never an abort, and a bad preference file is moved aside while the game goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

struct Outcome {
  int status = -1;  // exit status, or 128 + signal
  std::string err;
};

// A scratch asset folder with one plain scene ("Start") and a data folder beside it.
class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override { freshFolders(); }
  void TearDown() override { fs::remove_all(dir_); }

  void freshFolders() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '-';
    dir_ =
        fs::temp_directory_path() / ("cradle-hostile-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);
    writeText(assets() / "build.json", R"({"scenes": ["Start"]})");
    writeText(assets() / "scenes" / "Start.json", R"({"objects": [{"name": "Root"}]})");
    fs::create_directories(assets() / "prefabs");
    fs::create_directories(data());
  }

  fs::path assets() const { return dir_ / "assets"; }
  fs::path data() const { return dir_ / "data"; }

  // `cradle ARGS` with a time limit, so a run that blocks fails instead of hanging the suite.
  Outcome cradle(const std::string& args) const {
    const fs::path err = dir_ / "stderr";
    const std::string command = "timeout -s KILL 60 " + std::string(CRADLE_BIN_DIR) + "/cradle " +
                                args + " >/dev/null 2>" + err.string();
    Outcome run;
    const int raw = std::system(command.c_str());
    if (WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) run.status = 128 + WTERMSIG(raw);
    run.err = slurp(err);
    return run;
  }
  Outcome headless(const std::string& extra = "") const {
    return cradle("--headless --frames 3 --assets " + assets().string() + " --data-dir " +
                  data().string() + " " + extra);
  }

  fs::path dir_;
};

void expectMentions(const Outcome& run, const std::vector<std::string>& parts) {
  for (const std::string& part : parts)
    EXPECT_NE(run.err.find(part), std::string::npos) << "'" << part << "' in: " << run.err;
}

struct BadAsset {
  const char* name;
  const char* file;  // under the asset folder
  const char* text;
  std::vector<std::string> mentions;
};

// Each file holds a number beyond double range, which the JSON library reports as an
// out-of-range error rather than a syntax error.
const BadAsset kHugeNumbers[] = {
    {"Scene",
     "scenes/Start.json",
     R"({"objects": [{"name": "Root", "position": [1e400, 0, 0]}]})",
     {"Start.json", "line 1, column", "number overflow"}},
    {"Prefab",
     "prefabs/Box.json",
     "{\"name\": \"Box\",\n \"scale\": [1, 1, -1e400]}",
     {"Box.json", "line 2, column", "number overflow"}},
    {"BuildOrder",
     "build.json",
     R"({"scenes": ["Start"], "version": 1e400})",
     {"build.json", "line 1, column", "number overflow"}},
};

TEST_F(HostileFiles, NumbersBeyondDoubleRangeInAssetsAreLoadErrorsNamingFileAndPlace) {
  for (const BadAsset& c : kHugeNumbers) {
    SCOPED_TRACE(c.name);
    freshFolders();
    writeText(assets() / "scenes" / "Start.json",
              R"({"objects": [{"name": "Root", "prefab": "Box"}]})");
    writeText(assets() / "prefabs" / "Box.json", R"({"name": "Box"})");
    writeText(assets() / c.file, c.text);
    const Outcome run = headless();
    EXPECT_EQ(run.status, 1) << run.err;
    expectMentions(run, c.mentions);
  }
}

TEST_F(HostileFiles, NumberBeyondDoubleRangeInThePreferenceFileIsMovedAsideAndTheGameStarts) {
  writeText(data() / "prefs.json", R"({"i": {"Level": 1e400}})");
  const Outcome run = headless();
  EXPECT_EQ(run.status, 0) << run.err;
  expectMentions(run, {"prefs.json", "line 1, column", "number overflow", "moved it to"});
  EXPECT_EQ(slurp(data() / "prefs.json.corrupt-1"), R"({"i": {"Level": 1e400}})");
  // The next start finds no bad file left in the way.
  EXPECT_EQ(headless().err.find("prefs"), std::string::npos);
}

// Each of these once escaped as an uncaught exception (exit 134) instead of a load error.
TEST_F(HostileFiles, FoldersAndImpossibleNamesAreLoadErrorsNotAborts) {
  const std::string longName(300, 'n');
  const struct {
    const char* name;
    std::function<void(const fs::path& assets)> make;
    std::string args;
    std::vector<std::string> mentions;
  } cases[] = {
      {"SceneFileIsAFolder",
       [](const fs::path& assets) {
         fs::remove(assets / "scenes" / "Start.json");
         fs::create_directory(assets / "scenes" / "Start.json");
       },
       "",
       {"Start"}},
      {"BuildFileIsAFolder",
       [](const fs::path& assets) {
         fs::remove(assets / "build.json");
         fs::create_directory(assets / "build.json");
       },
       "",
       {"build.json", "a folder"}},
      {"PrefabNameWithNul",
       [](const fs::path& assets) {
         writeText(assets / "scenes" / "Start.json",
                   R"({"objects": [{"name": "Root", "prefab": "Box\u0000.json"}]})");
       },
       "",
       {"Start.json", "not a prefab name", "\\u0000"}},
      {"SceneNameTooLongOnTheCommandLine",
       [](const fs::path&) {},
       "--scene " + longName,
       {"no scene named", "300 bytes"}},
      {"SceneNameTooLongInTheBuild",
       [&](const fs::path& assets) {
         writeText(assets / "build.json", R"({"scenes": [")" + longName + R"("]})");
       },
       "",
       {"build.json", "not a scene name"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshFolders();
    c.make(assets());
    const Outcome run = headless(c.args);
    EXPECT_EQ(run.status, 1) << run.err;
    expectMentions(run, c.mentions);
    EXPECT_EQ(run.err.find("unexpected error"), std::string::npos) << run.err;
  }
}

std::string nested(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// A scene of `count` root objects, each with the same extra text inside its entry.
std::string manyRoots(std::size_t count, const std::string& extra = "") {
  std::string text = R"({"objects": [)";
  for (std::size_t i = 0; i < count; ++i)
    text += (i ? "," : "") + std::string(R"({"name": "O)") + std::to_string(i) + "\"" + extra + "}";
  return text + "]}";
}

// Objects nested `depth` deep through "children".
std::string nestedObjects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i)
    text += R"({"name": "N", "children": [)";
  text += R"({"name": "Leaf"})";
  for (int i = 0; i < depth; ++i)
    text += "]}";
  return R"({"objects": [)" + text + "]}";
}

// Files that once exhausted the stack, memory or time: each is refused naming the limit.
TEST_F(HostileFiles, AssetsBeyondTheLimitsAreLoadErrorsNamingTheLimit) {
  const struct {
    const char* name;
    std::function<void(const fs::path& assets)> make;
    std::vector<std::string> mentions;
  } cases[] = {
      {"ValueNested300000Deep",
       [](const fs::path& assets) {
         writeText(assets / "scenes" / "Start.json",
                   R"({"objects": [{"name": "Root", "position": )" + nested(300000) + "}]}");
       },
       {"Start.json", "nested deeper than the limit of 64 levels"}},
      {"PrefabValueNested300000Deep",
       [](const fs::path& assets) {
         writeText(assets / "scenes" / "Start.json",
                   R"({"objects": [{"name": "Root", "prefab": "Deep"}]})");
         writeText(assets / "prefabs" / "Deep.json",
                   R"({"name": "Deep", "x": )" + nested(300000) + "}");
       },
       {"Deep.json", "nested deeper than the limit of 64 levels"}},
      {"ChainOf20000Prefabs",
       [](const fs::path& assets) {
         writeText(assets / "scenes" / "Start.json",
                   R"({"objects": [{"name": "Root", "prefab": "P0"}]})");
         for (int i = 0; i < 20000; ++i)
           writeText(assets / "prefabs" / ("P" + std::to_string(i) + ".json"),
                     R"({"name": "P", "prefab": "P)" + std::to_string(i + 1) + "\"}");
       },
       {"Start.json", "chain of prefabs than the limit of 16"}},
      {"ObjectsNested30Deep",
       [](const fs::path& assets) {
         writeText(assets / "scenes" / "Start.json", nestedObjects(30));
       },
       {"Start.json", "objects nested deeper than the limit of 24 levels"}},
      {"SixtyThousandObjects",
       [](const fs::path& assets) {
         writeText(assets / "scenes" / "Start.json", manyRoots(60000));
       },
       {"Start.json", "more objects than the limit of 50000 per scene"}},
      {"AThousandBrokenEntries",
       [](const fs::path& assets) {
         writeText(assets / "scenes" / "Start.json", manyRoots(1000, R"(, "bogus": 1)"));
       },
       {"Start.json", "900 more problem(s) not listed (the limit is 100 per file)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshFolders();
    c.make(assets());
    const Outcome run = headless();
    EXPECT_EQ(run.status, 1) << run.err.substr(0, 2000);
    expectMentions(run, c.mentions);
    EXPECT_LT(std::count(run.err.begin(), run.err.end(), '\n'), 110) << c.name;
  }
}

// What stands at the preference file's path is never waited on or read to its end.
TEST_F(HostileFiles, APreferencePathThatIsNoSmallRegularFileIsMovedAsideAndTheGameStarts) {
  const struct {
    const char* name;
    std::string make;  // shell command creating $P
    const char* problem;
  } cases[] = {
      {"Fifo", "mkfifo \"$P\"", "not a regular file"},
      {"LinkToDevZero", "ln -s /dev/zero \"$P\"", "not a regular file"},
      {"TwoMegabytes", "head -c 2097152 /dev/zero | tr '\\0' ' ' >\"$P\"", "larger than the limit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshFolders();
    const fs::path prefs = data() / "prefs.json";
    ASSERT_EQ(std::system(("P='" + prefs.string() + "'; " + c.make).c_str()), 0);
    const Outcome run = headless();
    EXPECT_EQ(run.status, 0) << run.err;
    expectMentions(run, {prefs.string(), c.problem, "moved it to"});
    EXPECT_TRUE(fs::exists(fs::symlink_status(data() / "prefs.json.corrupt-1")));
  }
}

}  // namespace
