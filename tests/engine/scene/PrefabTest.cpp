/*
 * Checks how prefab entries in a scene become objects: the template comes first, then the
 * instance's own keys, overrides and extra children, and faulty entries give errors. The fixture
 * registers Glow before anything is loaded, since the files name it as a component type. One group
 * of tests loads Prefabs.json in SetUp and reads the world by object path. The other writes a
 * small scene with one faulty entry and one valid object, and expects a single error while the
 * valid object is still built.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;

class Glow : public Script<Glow> {
 public:
  static const ComponentType& staticType() {
    static const ComponentType type = describe<Glow>("Glow")
                                          .field("power", &Glow::power)
                                          .field("colour", &Glow::colour)
                                          .field("target", &Glow::target)
                                          .build();
    return type;
  }
  int power = 0;
  std::string colour;
  ObjectRef target;
};

// Prefabs come from tests/data/prefabs: Lamp (a Glow aimed at "./Bulb", children Bulb and
// Switch), LampPost (a Lamp instance "Top"), Loop, LoopA/LoopB (cycles) and Broken.
class PrefabTest : public ::testing::Test {
 protected:
  PrefabTest() {
    ctx->types().add(Glow::staticType());
    // An output stream does not create folders, and the error cases write case.json here.
    fs::create_directories(ctx.dataDir);
  }

  std::vector<LoadError> loadFile(const fs::path& file) { return SceneLoader(*ctx).load(file); }
  GameObject* at(const std::string& path) { return ctx.world().findPath(path); }
  // Gives null for a path without an object, so a test can assert on the result. Desk holds two
  // Glows, with 3 and 4, and the table below expects 3, so this relies on getComponent giving the
  // first.
  Glow* glowAt(const std::string& path) {
    GameObject* o = at(path);
    return o ? o->getComponent<Glow>() : nullptr;
  }

  test::TestContext ctx;
};

class PrefabScene : public PrefabTest {
 protected:
  void SetUp() override {
    auto errors = loadFile(fs::path(CRADLE_TEST_DATA) / "scenes" / "Prefabs.json");
    // Records a failure for each error without stopping, so the test body still runs.
    for (const auto& e : errors)
      ADD_FAILURE() << e.text();
  }
};

TEST_F(PrefabScene, InstancesGetTheTemplateWithFieldAndChildOverrides) {
  struct Row {
    const char* path;
    int power;
    const char* colour;
    const char* target;  // "" for none
    const char* shows;
  };
  // Lamp aims at "./Bulb", and the target column shows that the path is resolved inside each
  // instance: Desk points at Desk/Bulb, not at Lamp/Bulb. Desk also overrides power with 3 and
  // keeps the colour "white" of the template.
  const Row rows[] = {
      {"Lamp", 1, "white", "Lamp/Bulb", "the template as written"},
      {"Lamp/Bulb", 5, "", "", "a template child"},
      {"Desk", 3, "white", "Desk/Bulb", "a field override merges into the component"},
      {"Desk/Bulb", 9, "", "", "an override of a child's component"},
      {"Desk/Spare", 1, "white", "Desk/Spare/Bulb", "an appended prefab child"},
      {"Desk/Spare/Bulb", 8, "", "", "an override reaching into an appended child"},
      {"LampPost/Top", 1, "white", "LampPost/Top/Bulb", "a prefab inside a prefab"},
      {"LampPost/Top/Bulb", 7, "", "", "an override through a nested prefab"},
      {"Plain/Bulb", 5, "", "", "earlier overrides leave the template untouched"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.path) + ": " + row.shows);
    Glow* glow = glowAt(row.path);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->power, row.power);
    EXPECT_EQ(glow->colour, row.colour);
    EXPECT_EQ(glow->target.get(), *row.target ? at(row.target) : nullptr);
  }
}

TEST_F(PrefabScene, InstanceKeysReplaceTemplateKeys) {
  GameObject* desk = at("Desk");
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->transform().localPosition(), (Vec3{1, 0, 0}));
  EXPECT_EQ(desk->tag(), "Light");
  EXPECT_EQ(at("Lamp")->transform().localPosition(), (Vec3{0, 2, 0}));
  // The instance's own position in LampPost.json wins over Lamp.json's.
  EXPECT_EQ(at("LampPost/Top")->transform().localPosition(), (Vec3{0, 5, 0}));

  // The template calls this child Switch. The instance renames it and turns it off, so the old
  // path must find nothing.
  GameObject* toggle = at("Desk/Toggle");
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->activeSelf());
  EXPECT_EQ(at("Desk/Switch"), nullptr);
}

TEST_F(PrefabScene, SecondComponentOfATypeIsAddedAndChildrenAreAppended) {
  GameObject* desk = at("Desk");
  ASSERT_NE(desk, nullptr);
  std::vector<int> powers;
  // The cast below is unchecked, so every component of Desk in the scene file must be a Glow.
  for (const auto& c : desk->components())
    powers.push_back(static_cast<Glow&>(*c).power);
  EXPECT_EQ(powers, (std::vector<int>{3, 4}));

  std::vector<std::string> children;
  for (const auto& c : desk->children())
    children.push_back(c->name());
  // Template children come first in their own order, with the renamed Switch still second, then
  // the appended ones.
  EXPECT_EQ(children, (std::vector<std::string>{"Bulb", "Toggle", "Shade", "Spare"}));
}

struct PrefabErrorCase {
  const char* label;
  const char* entry;  // one object entry, placed before a valid object
  const char* object;
  const char* field;
  const char* message;  // part of the message
  const char* built;    // an object the entry still builds; "" when it builds none
};

void PrintTo(const PrefabErrorCase& c, std::ostream* out) {
  *out << c.label;
}

// Starts from an empty world, as it does not derive from PrefabScene; the count of roots below
// depends on that.
class PrefabErrors : public PrefabTest, public ::testing::WithParamInterface<PrefabErrorCase> {};

TEST_P(PrefabErrors, NamesSceneFileAndObjectAndLoadsTheRest) {
  const PrefabErrorCase& c = GetParam();
  const fs::path file = ctx.dataDir / "case.json";
  // The temporary stream is closed at the end of this statement, so the text is written out before
  // the loader reads it.
  std::ofstream(file) << R"({"objects": [)" << c.entry << R"(, {"name": "Fine"}]})";
  auto errors = loadFile(file);
  ASSERT_EQ(errors.size(), 1u);
  // The error names the scene file even when the fault lies in a prefab file, as in the Malformed
  // case.
  EXPECT_EQ(errors[0].file, file.string());
  EXPECT_EQ(errors[0].object, c.object);
  EXPECT_EQ(errors[0].field, c.field);
  EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  EXPECT_NE(at("Fine"), nullptr);
  if (*c.built) {
    EXPECT_NE(at(c.built), nullptr);
  } else {
    // Only Fine may be left as a root when the entry builds nothing.
    EXPECT_EQ(ctx.world().roots().size(), 1u);
  }
}

// A cycle is reported at the object where the prefab comes up again, and what was built above it
// stays: LoopA holds B, B holds A, which is LoopA once more, so the error is at LoopA/B/A and
// LoopA/B exists. A child without a name is given by its position, as in Room/children[0].
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefabErrors,
    ::testing::Values(
        PrefabErrorCase{"Missing", R"({"prefab": "Nope", "name": "Ghost"})", "Ghost", "prefab",
                        "no prefab 'Nope'", ""},
        PrefabErrorCase{"MissingInAChild", R"({"name": "Room", "children": [{"prefab": "Nope"}]})",
                        "Room/children[0]", "prefab", "no prefab 'Nope'", "Room"},
        PrefabErrorCase{"NameNotAString", R"({"prefab": 3, "name": "N"})", "N", "prefab",
                        "expected a prefab name", ""},
        PrefabErrorCase{"Malformed", R"({"prefab": "Broken", "name": "B"})", "B", "prefab",
                        "line 3, column 1", ""},
        PrefabErrorCase{"ContainsItself", R"({"prefab": "Loop"})", "Loop/children[0]", "prefab",
                        "prefab 'Loop' contains itself", "Loop"},
        PrefabErrorCase{"ContainsItselfThroughAnother", R"({"prefab": "LoopA"})", "LoopA/B/A",
                        "prefab", "prefab 'LoopA' contains itself", "LoopA/B"},
        PrefabErrorCase{"OverridePathMissing",
                        R"({"prefab": "Lamp", "overrides": {"Bulb/Nope": {"active": false}}})",
                        "Lamp", "overrides", "no child 'Bulb/Nope'", "Lamp/Bulb"},
        PrefabErrorCase{"OverridesNotAnObject", R"({"prefab": "Lamp", "overrides": [1]})", "Lamp",
                        "overrides", "expected an object", "Lamp"},
        PrefabErrorCase{"OverrideNotAnObject", R"({"prefab": "Lamp", "overrides": {"Bulb": 1}})",
                        "Lamp/Bulb", "overrides", "expected an object", "Lamp/Bulb"},
        PrefabErrorCase{"BadFieldInInstance",
                        R"({"prefab": "Lamp", "components": [{"type": "Glow", "nope": 1}]})",
                        "Lamp", "Glow.nope", "no such field", "Lamp/Bulb"}),
    [](const ::testing::TestParamInfo<PrefabErrorCase>& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace cradle
