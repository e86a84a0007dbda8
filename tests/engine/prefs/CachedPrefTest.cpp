/*
 * Checks that a cached preference read never hands back a stale value. Each test builds stores on
 * files in a folder of its own and reads once through a CachedPrefInt, so that there is something
 * to go stale. It then changes the store, or passes a different one, and reads again through the
 * same object.
 */
#include "engine/prefs/CachedPref.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;

class CachedPrefTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart and the counter keeps tests within one process
    // apart.
    static int serial = 0;
    folder_ = fs::temp_directory_path() / ("cradle-cached-pref-test-" + std::to_string(::getpid()) +
                                           "-" + std::to_string(++serial));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // With an error_code, a failed removal does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  fs::path file(const std::string& name) const { return folder_ / name / "prefs.json"; }

  fs::path folder_;
  Clock clock_;
  Trace trace_{clock_};
  Log log_{trace_};
};

// Whatever changes the store between two reads, the second read sees it.
TEST_F(CachedPrefTest, ReadsWhatTheStoreHoldsAfterEachKindOfChange) {
  struct Case {
    const char* change;
    std::function<void(PrefStore&)> apply;
    int expected;
  };
  const Case cases[] = {
      {"set to another value", [](PrefStore& s) { s.setInt("Level", 4); }, 4},
      {"set to the same value", [](PrefStore& s) { s.setInt("Level", 2); }, 2},
      {"another key set", [](PrefStore& s) { s.setInt("Other", 9); }, 2},
      {"deleted", [](PrefStore& s) { s.deleteKey("Level"); }, -1},
      {"all deleted", [](PrefStore& s) { s.deleteAll(); }, -1},
      {"set as a float", [](PrefStore& s) { s.setFloat("Level", 4); }, -1},
      {"set as a string", [](PrefStore& s) { s.setString("Level", "4"); }, -1},
  };
  int serial = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const fs::path at = file(std::to_string(++serial));
    fs::create_directories(at.parent_path());
    PrefStore store(at, log_);
    store.setInt("Level", 2);
    // The fallback -1 is never stored, so reading -1 means the key is gone or holds another type.
    CachedPrefInt level("Level", -1);
    ASSERT_EQ(level.get(store), 2);
    c.apply(store);
    EXPECT_EQ(level.get(store), c.expected);
  }
}

TEST_F(CachedPrefTest, AStoreWithTheSameChangeCountIsStillAnotherStore) {
  fs::create_directories(file("a").parent_path());
  fs::create_directories(file("b").parent_path());
  PrefStore first(file("a"), log_), second(file("b"), log_);
  // One change each: a cache that compared change counts alone would answer 1 for the second store
  // too.
  first.setInt("Level", 1);
  second.setInt("Level", 7);
  CachedPrefInt level("Level");
  EXPECT_EQ(level.get(first), 1);
  EXPECT_EQ(level.get(second), 7);
}

}  // namespace
}  // namespace cradle
