// Which shared objects the real `cradle` loads, as the dynamic loader reports them
// (LD_DEBUG=files lists every object mapped, linked or opened later): a headless run none of
// SDL2, SDL2_ttf, libepoxy or libcurl; a window the module beside the executable, whatever
// the working folder and the library path hold; and a missing or broken module a clear error.

#include <gtest/gtest.h>

#include <link.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Loaded {
  int status = -1;
  std::string err;
  std::set<std::string> loaded;  // as the loader names them: a file name or a path

  bool loadedStartingWith(const std::string& prefix) const {
    for (const std::string& object : loaded)
      if (fs::path(object).filename().string().rfind(prefix, 0) == 0) return true;
    return false;
  }
};

std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The path of an object this test process has loaded whose file name starts with `prefix`.
std::string loadedObjectPath(const std::string& prefix) {
  std::pair<std::string, std::string> search{prefix, ""};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto& [wanted, found] = *static_cast<std::pair<std::string, std::string>*>(data);
        if (fs::path(info->dlpi_name).filename().string().rfind(wanted, 0) != 0) return 0;
        found = info->dlpi_name;
        return 1;
      },
      &search);
  return search.second;
}

class LoadedLibraries : public ::testing::Test {
 protected:
  // Beside the build's binaries, so the executable can be hard-linked into it.
  void SetUp() override {
    dir_ = fs::path(CRADLE_BIN_DIR).parent_path() /
           ("loaded-libraries-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // `env` and `args` are shell words; the run starts in dir_.
  Loaded cradle(const fs::path& binary, const std::string& env, const std::string& args) const {
    const fs::path err = dir_ / "stderr";
    const std::string command = "cd " + dir_.string() + " && LD_DEBUG=files " + env + " " +
                                binary.string() + " --data-dir " + (dir_ / "data").string() + " " +
                                args + " >/dev/null 2>" + err.string();
    Loaded run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = slurp(err);
    static const std::regex file(R"(\bfile=(\S+) \[)");
    for (std::sregex_iterator it(run.err.begin(), run.err.end(), file), end; it != end; ++it)
      run.loaded.insert((*it)[1]);
    return run;
  }

  fs::path dir_;
};

const fs::path kCradle = fs::path(CRADLE_BIN_DIR) / "cradle";
// The window's libraries and the download library, by the start of their file names.
const char* const kWindowAndDownloadLibraries[] = {"libSDL2", "libepoxy", "libcurl"};
// A window without a display or a sound card; its GL context is Mesa's, off screen.
const std::string kOffscreen =
    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"";

TEST_F(LoadedLibraries, AHeadlessRunLoadsNeitherTheWindowNorTheDownloadLibraries) {
  const Loaded run = cradle(kCradle, "", "--headless --frames 120");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(run.loadedStartingWith("libstdc++")) << "the loader listed no objects:\n" << run.err;
  for (const char* library : kWindowAndDownloadLibraries)
    EXPECT_FALSE(run.loadedStartingWith(library)) << library << " was loaded:\n" << run.err;
  EXPECT_FALSE(run.loadedStartingWith(CRADLE_WINDOW_MODULE));
}

// A module of the same name in the working folder and on the library path is never taken.
TEST_F(LoadedLibraries, AWindowLoadsTheModuleBesideTheExecutable) {
  std::ofstream(dir_ / CRADLE_WINDOW_MODULE) << "not a library\n";
  const Loaded run =
      cradle(kCradle, kOffscreen + " LD_LIBRARY_PATH=" + dir_.string(), "--scene Menu --frames 1");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("window module"), std::string::npos) << run.err;
  EXPECT_TRUE(run.loaded.count((fs::path(CRADLE_BIN_DIR) / CRADLE_WINDOW_MODULE).string()))
      << run.err;
  EXPECT_TRUE(run.loadedStartingWith("libSDL2-2.0"));
  EXPECT_TRUE(run.loadedStartingWith("libSDL2_ttf"));
  EXPECT_TRUE(run.loadedStartingWith("libepoxy"));
}

// The executable alone in a folder of its own, beside no module or a broken one: the window
// reports which file and why, and exits 2; headless play does not need the module.
TEST_F(LoadedLibraries, AMissingOrBrokenModuleIsAClearErrorAndHeadlessStillRuns) {
  const fs::path binary = dir_ / "cradle";
  std::error_code linkError;
  fs::create_hard_link(kCradle, binary, linkError);
  if (linkError) fs::copy_file(kCradle, binary);
  const fs::path module = dir_ / CRADLE_WINDOW_MODULE;
  const std::string notLibcurl = loadedObjectPath("libstdc++");
  ASSERT_FALSE(notLibcurl.empty());

  struct Case {
    const char* name;
    void (*place)(const fs::path& module, const std::string& otherLibrary);
    std::string expected;
  };
  const Case cases[] = {
      {"missing", [](const fs::path&, const std::string&) {},
       "cannot load the window module " + module.string() + ": "},
      {"not a library",
       [](const fs::path& at, const std::string&) { std::ofstream(at) << "not a library\n"; },
       "cannot load the window module " + module.string() + ": "},
      {"another library",
       [](const fs::path& at, const std::string& other) { fs::create_symlink(other, at); },
       "the window module " + module.string() + " has no entry point cradle_window_runner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(module);
    c.place(module, notLibcurl);
    const Loaded window = cradle(binary, kOffscreen, "--scene Menu --frames 1");
    EXPECT_EQ(window.status, 2) << window.err;
    EXPECT_NE(window.err.find("cradle: " + c.expected), std::string::npos) << window.err;
    EXPECT_FALSE(window.loadedStartingWith("libSDL2")) << window.err;
  }
  fs::remove(module);
  const Loaded headless = cradle(binary, "", "--headless --scene Menu --frames 1");
  EXPECT_EQ(headless.status, 0) << headless.err;
}

}  // namespace
