/*
 * Checks how scenes replace one another: a requested load waits for the end of the frame,
 * persistent roots live on, and a scene that cannot be loaded leaves the current one in place.
 * Marker and Switcher write what happens to them into a Journal held by the context, and tests
 * compare that record, the trace and the logged errors with what they expect. The last group gives
 * each case an asset folder of its own and checks which scenes buildOrder lists and which entries
 * it reports.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;

// What the scripts saw, kept in the context so it outlives the scripts of an unloaded scene.
struct Journal {
  std::vector<std::string> lines;
};

class Marker : public Script<Marker> {
 public:
  static const ComponentType& staticType() {
    static const ComponentType type =
        describe<Marker>("Marker").field("target", &Marker::target).build();
    return type;
  }
  void onCreate() override { note("create " + object().name()); }
  void onDestroy() override { note("destroy " + object().name()); }
  // Writes to the same Journal that the fixture reads, so the order of lines across scripts is the
  // order of events.
  void note(std::string line) { context().global<Journal>().lines.push_back(std::move(line)); }

  ObjectRef target;
};

// Asks for the scene `next` in its first update and checks, late in the same frame, that
// its own object is still there.
class Switcher : public Script<Switcher> {
 public:
  static const ComponentType& staticType() {
    static const ComponentType type =
        describe<Switcher>("Switcher").field("next", &Switcher::next).build();
    return type;
  }
  void update() override {
    // Limits this to one request per Switcher, however many frames run.
    if (asked_) return;
    asked_ = true;
    context().scenes().load(next);
    journal().push_back("request " + next);
  }
  void lateUpdate() override {
    journal().push_back(std::string("late: Old ") + (world().findPath("Old") ? "present" : "gone"));
  }
  std::vector<std::string>& journal() { return context().global<Journal>().lines; }

  std::string next;

 private:
  bool asked_ = false;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    ctx->types().add(Marker::staticType());
    ctx->types().add(Switcher::staticType());
  }
  SceneManager& scenes() { return ctx->scenes(); }
  GameObject* at(const std::string& path) { return ctx.world().findPath(path); }
  const std::vector<std::string>& journal() { return ctx->global<Journal>().lines; }

  test::TestContext ctx;
};

// First.json: persistent Keeper (a Marker aimed at Old, child Badge), Old (Marker and a
// Switcher asking for Second), Watcher. Second.json: New.
TEST_F(SceneManagerTest, LoadRequestedDuringAFrameTakesEffectAfterIt) {
  ASSERT_TRUE(scenes().loadNow("First").empty());
  // loadNow has already built the scene here, before any frame has run.
  ASSERT_EQ(at("Keeper")->getComponent<Marker>()->target.get(), at("Old"));
  ctx.frames(1);

  // The old scene is destroyed before the new one is created, and both come after lateUpdate.
  // Keeper is persistent and so has no destroy line.
  EXPECT_EQ(journal(), (std::vector<std::string>{"create Keeper", "create Old", "create Watcher",
                                                 "request Second", "late: Old present",
                                                 "destroy Old", "destroy Watcher", "create New"}));
  EXPECT_EQ(scenes().current(), "Second");
  EXPECT_FALSE(scenes().hasPending());
  EXPECT_EQ(at("Old"), nullptr);
  EXPECT_EQ(at("Watcher"), nullptr);
  EXPECT_NE(at("New"), nullptr);
  EXPECT_EQ(ctx.trace.linesOf("scene"),
            (std::vector<std::string>{"scene name=First", "scene name=Second"}));
  EXPECT_TRUE(ctx.errors.empty());
}

TEST_F(SceneManagerTest, PersistentRootSurvivesWithItsChildrenAndItsReferencesReadEmpty) {
  ASSERT_TRUE(scenes().loadNow("First").empty());
  GameObject* keeper = at("Keeper");
  ctx.frames(1);

  // Same pointer as before the switch: the object itself was carried over, not built again.
  ASSERT_EQ(at("Keeper"), keeper);
  EXPECT_NE(at("Keeper/Badge"), nullptr);
  Marker* marker = keeper->getComponent<Marker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->target.get(), nullptr);  // Old went with the first scene
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "destroy Keeper"), 0);
}

TEST_F(SceneManagerTest, LatestRequestOfAFrameWins) {
  scenes().load("First");
  scenes().load("Second");
  ctx.frames(1);
  EXPECT_EQ(scenes().current(), "Second");
  // First has no line, so the request that was replaced was dropped and not loaded on the way.
  EXPECT_EQ(ctx.trace.linesOf("scene"), (std::vector<std::string>{"scene name=Second"}));
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndTheCurrentSceneStays) {
  ASSERT_TRUE(scenes().loadNow("Second").empty());
  // A scene name is not a path: "../scenes/Second" would lead back to an existing file if it were
  // simply joined to the scenes folder, yet it must get the same message as a name that does not
  // exist.
  for (const std::string name : {"Nowhere", "", "../scenes/Second", "scenes/Second", ".hidden"}) {
    SCOPED_TRACE(name);
    // Errors add up in the context, so the count of one needs an empty list for each name.
    ctx.errors.clear();
    scenes().load(name);
    ctx.frames(1);
    ASSERT_EQ(ctx.errors.size(), 1u);
    EXPECT_NE(ctx.errors[0].find("no scene named '" + name + "'"), std::string::npos)
        << ctx.errors[0];
    EXPECT_EQ(scenes().current(), "Second");
    EXPECT_NE(at("New"), nullptr);
  }
  // The one line is from loadNow above.
  EXPECT_EQ(ctx.trace.linesOf("scene").size(), 1u);
}

TEST_F(SceneManagerTest, SceneFileThatIsNotASceneKeepsTheCurrentScene) {
  ASSERT_TRUE(scenes().loadNow("Second").empty());
  auto errors = scenes().loadNow("Broken");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("malformed JSON"), std::string::npos);
  // The error is returned to the caller and logged as well.
  EXPECT_EQ(ctx.errors.size(), 1u);
  EXPECT_EQ(scenes().current(), "Second");
  EXPECT_NE(at("New"), nullptr);
  EXPECT_EQ(ctx.trace.linesOf("scene").size(), 1u);
}

TEST_F(SceneManagerTest, ErrorsOfTheSceneFileAreLoggedWithFileObjectAndField) {
  auto errors = scenes().loadNow("Faulty");
  ASSERT_EQ(errors.size(), 1u);
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_EQ(ctx.errors[0], scenes().fileOf("Faulty").string() +
                               ": object 'A': field 'Marker.nope': no such field");
  EXPECT_NE(at("B"), nullptr);
  // Unlike a malformed file, a readable scene with a faulty field still becomes the current one.
  EXPECT_EQ(scenes().current(), "Faulty");
}

TEST_F(SceneManagerTest, BuildOrderOfTheTestData) {
  std::vector<LoadError> errors;
  EXPECT_EQ(scenes().buildOrder(errors), (std::vector<std::string>{"First", "Second"}));
  EXPECT_TRUE(errors.empty());
}

struct BuildCase {
  const char* label;
  std::optional<std::string> buildFile;  // nullopt: no build.json
  std::vector<std::string> names;
  std::vector<std::string> messages;  // part of each error's message, in order
};

void PrintTo(const BuildCase& c, std::ostream* out) {
  *out << c.label;
}

class SceneBuildOrder : public ::testing::TestWithParam<BuildCase> {
 protected:
  // An asset folder of its own holding scenes/Menu.json and, if given, build.json.
  SceneBuildOrder() {
    // The process id keeps parallel test runs apart, and the counter keeps apart the fixtures
    // within one process.
    static int serial = 0;
    assets_ = fs::temp_directory_path() /
              ("cradle-build-order-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    // Also creates assets_ itself, which must exist before build.json can be written.
    fs::create_directories(assets_ / "scenes");
    std::ofstream(assets_ / "scenes" / "Menu.json") << R"({"objects": []})";
    if (GetParam().buildFile) std::ofstream(assets_ / "build.json") << *GetParam().buildFile;
  }
  ~SceneBuildOrder() override {
    // The overload with an error code does not throw when a file cannot be removed; an exception
    // leaving a destructor would end the program.
    std::error_code ec;
    fs::remove_all(assets_, ec);
  }

  fs::path assets_;
};

TEST_P(SceneBuildOrder, ListsLoadableScenesAndReportsTheRest) {
  const BuildCase& c = GetParam();
  // Created after the fixture has written the files and destroyed before the fixture removes the
  // folder.
  test::TestContext ctx(assets_);
  std::vector<LoadError> errors;
  EXPECT_EQ(ctx->scenes().buildOrder(errors), c.names);
  // Must stop on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(errors.size(), c.messages.size());
  for (size_t i = 0; i < errors.size(); ++i) {
    EXPECT_EQ(errors[i].file, (assets_ / "build.json").string());
    EXPECT_NE(errors[i].message.find(c.messages[i]), std::string::npos) << errors[i].message;
  }
}

// A bad entry costs only itself: in NotASceneName, Menu is still listed while 3 and "../Menu" are
// both reported, in file order and written as JSON. A list without entries is an error too.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneBuildOrder,
    ::testing::Values(BuildCase{"Valid", R"({"scenes": ["Menu"]})", {"Menu"}, {}},
                      BuildCase{"MissingFile", std::nullopt, {}, {"cannot read"}},
                      BuildCase{"Malformed", R"({"scenes": [)", {}, {"malformed JSON"}},
                      BuildCase{"ScenesNotAList", R"({"scenes": "Menu"})", {}, {"expected"}},
                      BuildCase{"ListedSceneWithoutFile",
                                R"({"scenes": ["Ghost", "Menu"]})",
                                {"Menu"},
                                {"no scene file for 'Ghost'"}},
                      BuildCase{"NotASceneName",
                                R"({"scenes": ["Menu", 3, "../Menu"]})",
                                {"Menu"},
                                {"not a scene name: 3", "not a scene name: \"../Menu\""}},
                      BuildCase{"Empty", R"({"scenes": []})", {}, {"lists no scene"}}),
    [](const ::testing::TestParamInfo<BuildCase>& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace cradle
