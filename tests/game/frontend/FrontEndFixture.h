#pragma once
// Front-end scripts on objects built in code, in a context whose asset folder holds an empty
// file for every scene the front end loads, so a load shows only as the "scene" trace event.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/context/Context.h"
#include "engine/core/ComponentType.h"
#include "engine/core/FieldValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TestContext.h"

namespace cradle::test {

class StubScenes {
 public:
  StubScenes() {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("cradle-frontend-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir_ / "scenes");
    for (const char* name : {"Menu", "LevelSelection", "GamePlay 3", "SurvivalMode"})
      std::ofstream(dir_ / "scenes" / (std::string(name) + ".json")) << R"({"objects":[]})";
  }
  ~StubScenes() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

class FrontEnd : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.05;

  StubScenes stubs;
  TestContext ctx{stubs.dir()};

  World& world() { return ctx.world(); }
  PrefStore& prefs() { return ctx->prefs(); }

  GameObject* make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    return world().createObject(name, parent, active);
  }

  // The scenes loaded so far, in order.
  std::vector<std::string> scenesLoaded() const {
    std::vector<std::string> out;
    constexpr std::string_view prefix = "scene name=";
    for (const std::string& line : ctx.trace.linesOf("scene"))
      if (line.starts_with(prefix)) out.push_back(line.substr(prefix.size()));
    return out;
  }

  void runFor(double seconds, double dt = kFrame) {
    ctx.frames(static_cast<int>(seconds / dt + 0.5), dt);
  }

  static void set(Component& c, std::string_view field, FieldValue value) {
    const FieldInfo* info = c.type().field(field);
    ASSERT_NE(info, nullptr) << field;
    EXPECT_EQ(info->assign(c, value), "") << field;
  }
};

}  // namespace cradle::test
