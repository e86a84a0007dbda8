// The windowed game driven as a person would: a private virtual X server, `cradle` in it
// with its trace on a pipe, real X input events from xdotool, and the last frame checked
// as a screenshot. Buttons are clicked where the window drew them, as its "buttons" trace
// events tell (the buttons a click can reach, by their bound operation); waiting is for a
// trace line the game writes when it gets there, with a deadline. Runs that must get far
// into a level step a fixed game time per frame (--frames with --dt). Skipped where Xvfb
// or xdotool is not installed.
//
// Under AddressSanitizer, LeakSanitizer reports allocations that Mesa's GL driver keeps
// until the process ends, from a module it has already unloaded by then, so no
// suppression can name it: the game runs here with detect_leaks=0 (only this child
// process; the unit tests of the same code keep leak detection).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/pictures/PictureDecoder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "tests/support/TestContext.h"

extern char** environ;

namespace cradle {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;

Clock::time_point after(double seconds) {
  return Clock::now() +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

bool onPath(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    if (access((dirs.substr(start, end - start) + "/" + tool).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// A child process with the given extra environment; its standard output goes to `outFd`
// (or is inherited when -1) and its standard error to `errFile`. Descriptors without
// close-on-exec (Xvfb's -displayfd pipe) are inherited.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            int outFd, const std::string& errFile = "/dev/null") {
  std::vector<std::string> env(extraEnv);
  for (char** e = environ; *e; ++e)
    env.emplace_back(*e);
  std::vector<char*> argv, envp;
  for (const auto& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  for (const auto& e : env)
    envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// A pipe whose ends the children do not inherit (except as the standard output given).
bool closedOnExecPipe(int fds[2]) {
  return pipe2(fds, O_CLOEXEC) == 0;
}

// Reads what is ready on fd into `into` until `until` returns true, the end of the
// stream, or the deadline. Returns whether `until` held.
template <class Until>
bool readUntil(int fd, std::string& into, Clock::time_point deadline, Until until) {
  while (!until()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return until();
    into.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

// Reads to the end of the stream; false when the deadline comes first.
bool readToEnd(int fd, std::string& into, Clock::time_point deadline) {
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return true;
    into.append(buffer, static_cast<size_t>(n));
  }
}

// Reads the child's output to its end (so it never blocks on a full pipe), killing it
// when the deadline passes first; returns its exit status, -1 when it was killed.
int finish(pid_t pid, int outFd, double seconds, std::string* out = nullptr) {
  std::string text;
  const bool ended = readToEnd(outFd, text, after(seconds));
  if (out) *out = text;
  if (!ended) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A button's rectangle in window coordinates, from the top-left corner.
struct Drawn {
  int x = 0, y = 0, w = 0, h = 0;
};

// The entry bound to `op` in a "buttons" trace line ("x y w h op path" each).
std::optional<Drawn> drawnButton(const std::string& line, const std::string& op) {
  const std::string key = " " + op + " ";
  for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
    const size_t begin = line.rfind('"', at) + 1;
    std::istringstream entry(line.substr(begin, at - begin));
    Drawn d;
    if (entry >> d.x >> d.y >> d.w >> d.h) return d;
  }
  return std::nullopt;
}

// The real time stamped on a trace line.
double realTimeOf(const std::string& line) {
  const size_t at = line.find(R"("rt":)");
  return at == std::string::npos ? -1 : std::atof(line.c_str() + at + 5);
}

// The loudest sample between two moments of a disk audio recording (the mixer's format:
// 32-bit float, stereo, 44.1 kHz); -1 when the recording does not reach `from`.
float peakBetween(const fs::path& recording, double from, double to) {
  std::ifstream in(recording, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr double kSamplesPerSecond = 44100.0 * 2;
  const size_t count = bytes.size() / sizeof(float);
  const size_t begin = static_cast<size_t>(from * kSamplesPerSecond);
  const size_t end = std::min(count, static_cast<size_t>(to * kSamplesPerSecond));
  if (begin >= end) return -1;
  float peak = 0;
  for (size_t i = begin; i < end; ++i) {
    float sample;
    std::memcpy(&sample, bytes.data() + i * sizeof(float), sizeof sample);
    peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

class XServer {
 public:
  ~XServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Xvfb picks a free display itself and says which through -displayfd once it is ready.
  std::string start() {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_ =
        spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
               std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24", "-nolisten", "tcp"},
              {}, -1);
    close(fds[1]);
    std::string number;
    readUntil(fds[0], number, Clock::now() + std::chrono::seconds(30),
              [&] { return number.find('\n') != std::string::npos; });
    close(fds[0]);
    if (pid_ < 0 || number.find('\n') == std::string::npos) return "Xvfb did not start";
    display_ = ":" + number.substr(0, number.find('\n'));
    return {};
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

class WindowE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool"})
      if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed";
    ASSERT_EQ(server_.start(), "");
    fs::create_directories(ctx_.dataDir);
    registerEngineTypes(ctx_->types());
    registerGameTypes(ctx_->types());
    ASSERT_EQ(prepareDesktopHost(*ctx_, {}), "");
    ctx_->app().setScreenSize(kWidth, kHeight);
  }

  void TearDown() override {
    if (pid_ > 0) quit();
    if (traceFd_ >= 0) close(traceFd_);
  }

  // Starts the game with its trace on a pipe and a screenshot when it ends.
  // `audio` is the file SDL's disk audio driver writes the game's sound to; without one the
  // sound goes nowhere.
  void startGame(std::vector<std::string> args, const fs::path& audio = {}) {
    if (traceFd_ >= 0) close(traceFd_);
    pending_.clear();
    window_.clear();
    int fds[2];
    ASSERT_TRUE(closedOnExecPipe(fds));
    const fs::path data = ctx_.dataDir / "game";
    fs::create_directories(data);
    std::vector<std::string> argv = {std::string(CRADLE_BIN_DIR) + "/cradle",
                                     "--trace",
                                     "-",
                                     "--data-dir",
                                     data.string(),
                                     "--screenshot",
                                     screenshot().string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = {"DISPLAY=" + server_.display(),
                                    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"};
    if (audio.empty()) {
      env.push_back("SDL_AUDIODRIVER=dummy");
    } else {
      env.push_back("SDL_AUDIODRIVER=disk");
      env.push_back("SDL_DISKAUDIOFILE=" + audio.string());
    }
    pid_ = spawn(argv, env, fds[1], errorsFile().string());
    close(fds[1]);
    traceFd_ = fds[0];
    ASSERT_GT(pid_, 0);
  }

  // Reads the trace until a line holds every part.
  bool waitForTrace(const std::vector<std::string>& parts, double seconds = 90) {
    auto found = [&] {
      for (size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        const std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        bool all = true;
        for (const std::string& part : parts)
          all = all && line.find(part) != std::string::npos;
        if (all) {
          found_ = line;
          return true;
        }
      }
      return false;
    };
    return readUntil(traceFd_, pending_, after(seconds), found);
  }

  int xdotool(const std::vector<std::string>& args, std::string* out = nullptr) {
    int fds[2];
    if (!closedOnExecPipe(fds)) return -1;
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = spawn(argv, {"DISPLAY=" + server_.display()}, fds[1]);
    close(fds[1]);
    const int status = pid > 0 ? finish(pid, fds[0], 60, out) : -1;
    close(fds[0]);
    return status;
  }

  std::string window() {
    if (window_.empty()) {
      xdotool({"search", "--sync", "--name", "^Cradle$"}, &window_);
      window_ = window_.substr(0, window_.find('\n'));
    }
    return window_;
  }

  // Reads the trace until the reachable buttons include one bound to `op`; keeps where it
  // was drawn.
  bool waitForButton(const std::string& op, double seconds = 90) {
    auto found = [&] {
      for (size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        const std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        if (line.find(R"("ev":"buttons")") == std::string::npos) continue;
        if (std::optional<Drawn> drawn = drawnButton(line, op)) {
          button_ = *drawn;
          return true;
        }
      }
      return false;
    };
    return readUntil(traceFd_, pending_, after(seconds), found);
  }

  // Clicks the middle of the button found by the last waitForButton. A click can arrive
  // before a busy machine has mapped the window and is lost there, so it is repeated until
  // the trace shows its effect.
  bool clickUntil(const std::vector<std::string>& effect) {
    for (int attempt = 0; attempt < 6; ++attempt) {
      if (xdotool({"mousemove", "--window", window(), std::to_string(button_.x + button_.w / 2),
                   std::to_string(button_.y + button_.h / 2), "click", "1"}) != 0)
        return false;
      if (waitForTrace(effect, 15)) return true;
    }
    return false;
  }

  bool key(const std::string& name) { return xdotool({"key", "--window", window(), name}) == 0; }

  // Loads the scene the game shows into the test's own context, to find the colour of its
  // elements without running it.
  void layOut(const std::string& scene) {
    ASSERT_TRUE(ctx_->scenes().loadNow(scene).empty()) << scene;
  }
  const UiRect* rectOf(const std::string& path) {
    GameObject* o = ctx_.world().findPath(path);
    return o ? o->getComponent<UiRect>() : nullptr;
  }

  int quit() {
    kill(pid_, SIGTERM);
    const int status = finish(pid_, traceFd_, 90);
    pid_ = -1;
    return status;
  }

  std::string errors() const {
    std::ifstream in(errorsFile());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Expects the screenshot's pixels just inside the middle of the named element's bottom
  // edge (clear of its rounded corners and of a centred label) to show its image's colour.
  void expectColourOf(const std::string& path) {
    std::ifstream in(screenshot(), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    PictureResult png = decodePicture(bytes, "screenshot", PictureLimits{});
    ASSERT_TRUE(png.ok()) << png.reason;
    ASSERT_EQ(png.texture->width, kWidth);
    ASSERT_EQ(png.texture->height, kHeight);
    const UiRect* rect = rectOf(path);
    ASSERT_NE(rect, nullptr) << path;
    const Image* image = rect->object().getComponent<Image>();
    ASSERT_NE(image, nullptr) << path;
    const UiBox box = rect->screenRect();
    const auto pixel = png.texture->pixel(static_cast<int>(box.x + box.w / 2),
                                          kHeight - 1 - static_cast<int>(box.y) - 6);
    const Rgba want = image->color();
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(pixel[static_cast<size_t>(c)], (&want.r)[c] * 255, 6) << path << " channel " << c;
  }

  // Expects the scene at the bottom left of the screenshot (clear of the interface) to show a
  // texture: neighbouring pixels differ, as the floor's planks (about 2 a channel) and the
  // nursery's wallpaper (about 1.3, when a slow build lets her walk up to the wall) do, where
  // a flat colour, even lit unevenly, changes only slowly.
  void expectTexturedScene() {
    std::ifstream in(screenshot(), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    PictureResult png = decodePicture(bytes, "screenshot", PictureLimits{});
    ASSERT_TRUE(png.ok()) << png.reason;
    double change = 0;
    int count = 0;
    for (int y = kHeight - 80; y < kHeight - 10; ++y)
      for (int x = 20; x < 300; ++x) {
        const auto a = png.texture->pixel(x, y), b = png.texture->pixel(x + 1, y);
        for (int c = 0; c < 3; ++c)
          change += std::abs(int(a[static_cast<size_t>(c)]) - int(b[static_cast<size_t>(c)]));
        ++count;
      }
    EXPECT_GT(change / count, 1.0) << "the scene looks like one flat colour";
  }

  fs::path screenshot() const { return ctx_.dataDir / "last-frame.png"; }
  fs::path errorsFile() const { return ctx_.dataDir / "stderr.txt"; }

  test::TestContext ctx_{CRADLE_ASSET_DIR};
  XServer server_;
  pid_t pid_ = -1;
  int traceFd_ = -1;
  std::string pending_;
  std::string window_;
  std::string found_;  // the trace line the last wait found
  Drawn button_;
};

TEST_F(WindowE2ETest, MenuPlayButtonOpensTheLevelSelection) {
  startGame({"--scene", "Menu"});
  ASSERT_TRUE(waitForButton("MenuManager.Play")) << errors();
  ASSERT_TRUE(clickUntil({R"("ev":"scene")", R"("name":"LevelSelection")"})) << errors();
  ASSERT_EQ(quit(), 0) << errors();
  layOut("LevelSelection");
  expectColourOf("Canvas/LevelPanel/Levels/Level0");
}

TEST_F(WindowE2ETest, LevelZeroStartsOnOkAndTheMotherWalksOnW) {
  startGame({"--scene", "GamePlay 3", "--pref", "Level=0"});
  ASSERT_TRUE(waitForButton("UIManage.TextOK")) << errors();
  ASSERT_TRUE(clickUntil({R"("ev":"timescale")", R"("value":1.0)"})) << errors();
  ASSERT_EQ(xdotool({"keydown", "w"}), 0);
  const bool walked = waitForTrace({R"("ev":"sound")", R"("path":"Mother")", R"("clip":"step")"});
  xdotool({"keyup", "w"});
  EXPECT_TRUE(walked) << errors();
  ASSERT_EQ(quit(), 0) << errors();
  layOut("GamePlay 3");
  expectColourOf("Canvas/HUD/PauseButton");
  expectTexturedScene();
}

// The autopilot plays level 0 and then leaves the game to the player, with the level
// still running behind the completion panel.
TEST_F(WindowE2ETest, NextOnTheCompletionPanelStartsTheNextLevel) {
  startGame({"--scene", "GamePlay 3", "--pref", "Level=0", "--autopilot", "--frames", "100000",
             "--dt", "0.1"});
  ASSERT_TRUE(waitForButton("UIManage.Next", 120)) << errors();
  ASSERT_TRUE(clickUntil({R"("ev":"scene")", R"("name":"GamePlay 3")"})) << errors();
  ASSERT_TRUE(waitForButton("UIManage.TextOK")) << errors();
  ASSERT_TRUE(clickUntil({R"("ev":"timescale")", R"("value":1.0)"})) << errors();
  ASSERT_TRUE(waitForButton("UIManage.Paused")) << errors();
  ASSERT_EQ(quit(), 0) << errors();
}

// Level 0's clock runs out unattended (a third of a second of game time per frame); Escape
// pauses and resumes on the way.
TEST_F(WindowE2ETest, ReviveOnTheTimeUpPanelRestartsTheClock) {
  startGame({"--scene", "GamePlay 3", "--pref", "Level=0", "--frames", "100000", "--dt", "0.3333"});
  ASSERT_TRUE(waitForButton("UIManage.TextOK")) << errors();
  ASSERT_TRUE(clickUntil({R"("ev":"timescale")", R"("value":1.0)"})) << errors();
  ASSERT_TRUE(waitForButton("UIManage.Paused")) << errors();
  ASSERT_TRUE(key("Escape"));
  ASSERT_TRUE(waitForButton("UIManage.Resume")) << errors();
  ASSERT_TRUE(key("Escape"));
  ASSERT_TRUE(waitForButton("UIManage.Paused")) << errors();

  ASSERT_TRUE(waitForButton("UIManage.ReviveClick", 120)) << errors();
  ASSERT_TRUE(clickUntil({R"("ev":"text")", R"("path":"Canvas/HUD/Clock")", R"("value":"0:29")"}))
      << errors();
  ASSERT_EQ(quit(), 0) << errors();
}

// The settings' music switch silences the menu's music at once, and the next start stays
// silent; the recording is the sound the game sent to SDL's disk audio driver.
TEST_F(WindowE2ETest, MusicOffSilencesTheMusicAtOnceAndAtTheNextStart) {
  const fs::path first = ctx_.dataDir / "first.raw", second = ctx_.dataDir / "second.raw";
  startGame({"--scene", "Menu"}, first);
  ASSERT_TRUE(waitForButton("MenuManager.Setting")) << errors();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // some music first
  ASSERT_TRUE(clickUntil({R"("ev":"active")", R"("path":"Canvas/SettingPanel")"})) << errors();
  ASSERT_TRUE(waitForButton("MenuManager.MusicOff")) << errors();
  ASSERT_TRUE(clickUntil({R"("ev":"pref")", R"("key":"Music")", R"("value":0)"})) << errors();
  const double off = realTimeOf(found_);
  std::this_thread::sleep_for(std::chrono::milliseconds(2000));
  ASSERT_EQ(quit(), 0) << errors();
  EXPECT_GT(peakBetween(first, 0.2, off - 0.1), 0.05f) << "the music plays until the click";
  EXPECT_LT(peakBetween(first, off + 0.5, off + 1.5), 1e-4f) << "silence after it";

  startGame({"--scene", "Menu", "--seconds", "2"}, second);
  ASSERT_EQ(finish(pid_, traceFd_, 60), 0) << errors();
  pid_ = -1;
  EXPECT_GE(peakBetween(second, 0, 1.5), 0.f) << "a recording of the second start";
  EXPECT_LT(peakBetween(second, 0, 1.5), 1e-4f);
}

}  // namespace
}  // namespace cradle
