/*
 * Checks that JSON scene text becomes objects with their keys, component fields and references,
 * and that a fault is reported with its file, object and field while the rest is still built.
 * Tests write text into case.json or take Fields.json from the test data, load it into the
 * context's world and look objects up by path. Holder carries the fields under test, and Other is
 * what component references point at. Holder also copies some fields during onCreate, which lets
 * tests see what was set before that call.
 */
#include "engine/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;

// Target for component references. It remembers in wasEnabled that onEnable has run, so a test can
// tell a component that was never enabled from one that was.
class Other : public Script<Other> {
 public:
  static const ComponentType& staticType() {
    static const ComponentType type = describe<Other>("Other").field("id", &Other::id).build();
    return type;
  }
  void onEnable() override { wasEnabled = true; }

  int id = 0;
  bool wasEnabled = false;
};

// One field of each kind a scene file can set.
class Holder : public Script<Holder> {
 public:
  // The names given here are the keys a scene file uses. The three members ending in AtCreate are
  // left out, so a file cannot set them.
  static const ComponentType& staticType() {
    static const ComponentType type = describe<Holder>("Holder")
                                          .field("count", &Holder::count)
                                          .field("speed", &Holder::speed)
                                          .field("flag", &Holder::flag)
                                          .field("label", &Holder::label)
                                          .field("offset", &Holder::offset)
                                          .field("target", &Holder::target)
                                          .field("other", &Holder::other)
                                          .field("numbers", &Holder::numbers)
                                          .field("targets", &Holder::targets)
                                          .field("others", &Holder::others)
                                          .build();
    return type;
  }
  // Copies three fields as they are at this moment; later changes to the fields do not reach the
  // copies.
  void onCreate() override {
    countAtCreate = count;
    targetAtCreate = target.get();
    otherAtCreate = other.get();
  }

  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  Vec3 offset;
  ObjectRef target;
  Ref<Other> other;
  std::vector<int> numbers;
  std::vector<ObjectRef> targets;
  std::vector<Ref<Other>> others;

  int countAtCreate = INT_MIN;  // INT_MIN: onCreate has not run
  GameObject* targetAtCreate = nullptr;
  Other* otherAtCreate = nullptr;
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  // Both types must be registered before a load, or their names in a file are reported as unknown
  // component types.
  SceneLoaderTest() {
    ctx->types().add(Holder::staticType());
    ctx->types().add(Other::staticType());
    fs::create_directories(ctx.dataDir);
  }

  // Replaces the text of an earlier call, since the file name is fixed. The stream is a temporary
  // that closes at the end of its statement, so the text is written out in full when the path is
  // returned.
  fs::path write(const std::string& text) {
    fs::path file = ctx.dataDir / "case.json";
    std::ofstream(file) << text;
    return file;
  }
  std::vector<LoadError> loadText(const std::string& text) {
    return SceneLoader(*ctx).load(write(text));
  }
  Holder* holderAt(const std::string& path) {
    GameObject* o = ctx.world().findPath(path);
    return o ? o->getComponent<Holder>() : nullptr;
  }

  test::TestContext ctx;
};

// For example, "Fields" gives scenes/Fields.json below the test data folder.
fs::path sceneFile(const std::string& name) {
  return fs::path(CRADLE_TEST_DATA) / "scenes" / (name + ".json");
}

// ---- every field kind ---------------------------------------------------------------------

TEST_F(SceneLoaderTest, SetsEveryFieldKindIncludingForwardAndComponentReferences) {
  ASSERT_TRUE(SceneLoader(*ctx).load(sceneFile("Fields")).empty());
  Holder* h = holderAt("Holder");
  ASSERT_NE(h, nullptr);
  GameObject* later = ctx.world().findPath("Later");
  GameObject* inner = ctx.world().findPath("Later/Inner");
  ASSERT_TRUE(later && inner);

  EXPECT_EQ(h->count, -42);
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  EXPECT_TRUE(h->flag);
  EXPECT_EQ(h->label, "hello");
  EXPECT_EQ(h->offset, (Vec3{1, -2, 0.5f}));
  EXPECT_EQ(h->target.get(), inner);  // an object later in the file, inactive
  EXPECT_EQ(h->other.get(), later->getComponent<Other>());
  EXPECT_EQ(h->numbers, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(h->targets.size(), 3u);
  EXPECT_EQ(h->targets[0].get(), later);
  // A null entry in the list keeps its place: three entries give three references, the middle one
  // empty.
  EXPECT_EQ(h->targets[1].get(), nullptr);
  EXPECT_EQ(h->targets[2].get(), inner);
  ASSERT_EQ(h->others.size(), 2u);
  EXPECT_EQ(h->others[0].get(), inner->getComponent<Other>());
  EXPECT_EQ(h->others[1].get(), later->getComponent<Other>());
  EXPECT_EQ(later->getComponent<Other>()->id, 1);
  EXPECT_EQ(inner->getComponent<Other>()->id, 2);
}

TEST_F(SceneLoaderTest, FieldsAreSetBeforeTheFirstCreationCall) {
  ASSERT_TRUE(SceneLoader(*ctx).load(sceneFile("Fields")).empty());
  Holder* h = holderAt("Holder");
  ASSERT_NE(h, nullptr);
  // A count of 0 here would mean that onCreate ran before the fields were set, and INT_MIN that it
  // did not run at all.
  EXPECT_EQ(h->countAtCreate, -42);
  // Later comes after Holder in the file, so its objects must exist and references must be
  // resolved before Holder's onCreate.
  EXPECT_EQ(h->targetAtCreate, ctx.world().findPath("Later/Inner"));
  EXPECT_EQ(h->otherAtCreate, ctx.world().findPath("Later")->getComponent<Other>());
}

TEST_F(SceneLoaderTest, SetsObjectKeysAndComponentEnabledFlag) {
  ASSERT_TRUE(SceneLoader(*ctx).load(sceneFile("Fields")).empty());
  GameObject* holder = ctx.world().findPath("Holder");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->tag(), "Keeper");
  EXPECT_EQ(holder->transform().localPosition(), (Vec3{1, 2, 3}));
  // The angle is compared with a tolerance, as rotation arithmetic in floats may not give exactly
  // 90.
  EXPECT_NEAR(holder->transform().localEulerAngles().y, 90.f, 1e-3f);
  EXPECT_EQ(holder->transform().localScale(), (Vec3{2, 2, 2}));

  GameObject* inner = ctx.world().findPath("Later/Inner");
  EXPECT_FALSE(inner->activeSelf());
  Other* disabled = inner->getComponent<Other>();
  EXPECT_FALSE(disabled->enabled());
  // With the object active, the component's own flag is the one reason left for onEnable not to
  // run.
  inner->setActive(true);
  EXPECT_FALSE(disabled->wasEnabled);
}

// ---- references by path --------------------------------------------------------------------

struct ReferenceCase {
  const char* ref;       // JSON value of the field
  const char* resolves;  // path of the target; "" for none
};

class SceneReferences : public SceneLoaderTest,
                        public ::testing::WithParamInterface<ReferenceCase> {};

// The owner is Body/Arm; "Lamp" comes later in the file and "Hidden" is inactive.
TEST_P(SceneReferences, ResolvesFromTheOwningObject) {
  const ReferenceCase& c = GetParam();
  // The reference goes into the text as raw JSON, so strings in the table bring their own quotes
  // and null stays a JSON null.
  auto errors = loadText(R"({"objects": [
    {"name": "Body", "children": [
      {"name": "Arm", "components": [{"type": "Holder", "target": )" +
                         std::string(c.ref) + R"(}],
       "children": [{"name": "Hand", "children": [{"name": "Finger"}]}]},
      {"name": "Leg"}]},
    {"name": "Lamp"},
    {"name": "Hidden", "active": false}]})");
  ASSERT_TRUE(errors.empty()) << errors.front().text();
  Holder* h = holderAt("Body/Arm");
  ASSERT_NE(h, nullptr);
  GameObject* expected = *c.resolves ? ctx.world().findPath(c.resolves) : nullptr;
  // Catches a mistyped path in the table, which would otherwise look like an expected empty
  // reference.
  ASSERT_TRUE(expected || !*c.resolves);
  EXPECT_EQ(h->target.get(), expected);
}

// Paths starting with a dot are followed from the owner Body/Arm, others from the top of the
// scene. "../../Lamp" goes up to Body, then to the level of the roots, and finds Lamp there.
INSTANTIATE_TEST_SUITE_P(
    Paths, SceneReferences,
    ::testing::Values(ReferenceCase{R"(".")", "Body/Arm"},
                      ReferenceCase{R"("./Hand")", "Body/Arm/Hand"},
                      ReferenceCase{R"("./Hand/Finger")", "Body/Arm/Hand/Finger"},
                      ReferenceCase{R"("..")", "Body"}, ReferenceCase{R"("../Leg")", "Body/Leg"},
                      ReferenceCase{R"("../../Lamp")", "Lamp"},
                      ReferenceCase{R"("Body/Leg")", "Body/Leg"},
                      ReferenceCase{R"("Lamp")", "Lamp"}, ReferenceCase{R"("Hidden")", "Hidden"},
                      ReferenceCase{"null", ""}));

// ---- errors ---------------------------------------------------------------------------------

struct ErrorCase {
  const char* label;
  const char* entry;  // one object entry, placed before a valid object
  const char* object;
  const char* field;
  const char* message;  // part of the message
};

// GoogleTest finds this by its name and argument type and prints the label instead of the raw
// bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* out) {
  *out << c.label;
}

class SceneErrors : public SceneLoaderTest, public ::testing::WithParamInterface<ErrorCase> {};

// The faulty entry stands before Fine, so the checks on Fine show that loading went on after the
// error.
TEST_P(SceneErrors, NamesFileObjectAndFieldAndLoadsTheRest) {
  const ErrorCase& c = GetParam();
  const fs::path file = write(std::string(R"({"objects": [)") + c.entry +
                              R"(, {"name": "Fine", "components": [{"type": "Holder",
                                 "count": 5, "target": "Fine"}]}]})");
  auto errors = SceneLoader(*ctx).load(file);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, file.string());
  EXPECT_EQ(errors[0].object, c.object);
  EXPECT_EQ(errors[0].field, c.field);
  EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;

  Holder* fine = holderAt("Fine");
  ASSERT_NE(fine, nullptr);
  // The copy is read rather than count, to show that onCreate ran on this object and saw its
  // field.
  EXPECT_EQ(fine->countAtCreate, 5);
  EXPECT_EQ(fine->target.get(), ctx.world().findPath("Fine"));
}

// An object with a usable name is given by its path, as in A/B, and one without by its position,
// as in objects[0] or A/children[0]. Faults in a component's field read Type.field, but a
// component without a known type is given by its index, as in components[0]. In
// ReferenceAboveTheScene, A is a root, so the first ".." reaches the level of the roots and the
// second has nowhere to go.
INSTANTIATE_TEST_SUITE_P(
    Structure, SceneErrors,
    ::testing::Values(
        ErrorCase{"EntryNotAnObject", "5", "objects[0]", "", "must be a JSON object"},
        ErrorCase{"NoName", R"({"tag": "T"})", "objects[0]", "name", "non-empty name"},
        ErrorCase{"UnknownKey", R"({"name": "A", "colour": "red"})", "A", "colour", "unknown key"},
        ErrorCase{"ActiveNotBool", R"({"name": "A", "active": 1})", "A", "active",
                  "expected a boolean"},
        ErrorCase{"PositionTooShort", R"({"name": "A", "position": [1, 2]})", "A", "position",
                  "expected vector"},
        ErrorCase{"PersistentChild", R"({"name": "A", "children": [{"name": "B",
                  "persistent": true}]})",
                  "A/B", "persistent", "only a root"},
        ErrorCase{"ChildNotAnObject", R"({"name": "A", "children": [5]})", "A/children[0]", "",
                  "must be a JSON object"},
        ErrorCase{"ChildNameNotString", R"({"name": "A", "children": [{"name": 3}]})",
                  "A/children[0]", "name", "non-empty name"},
        ErrorCase{"ComponentWithoutType", R"({"name": "A", "components": [{"count": 1}]})", "A",
                  "components[0]", "needs a \"type\""},
        ErrorCase{"ComponentTypeNotString", R"({"name": "A", "components": [{"type": 3}]})", "A",
                  "components[0]", "needs a \"type\""},
        ErrorCase{"UnknownComponentType", R"({"name": "A", "components": [{"type": "Nope"}]})", "A",
                  "components[0]", "unknown component type 'Nope'"},
        ErrorCase{"UnknownField", R"({"name": "A", "components": [{"type": "Holder", "nope": 1}]})",
                  "A", "Holder.nope", "no such field"},
        ErrorCase{"EnabledNotBool",
                  R"({"name": "A", "components": [{"type": "Holder", "enabled": "no"}]})", "A",
                  "Holder.enabled", "expected a boolean"},
        ErrorCase{"ReferenceToNothing",
                  R"({"name": "A", "components": [{"type": "Holder", "target": "Nowhere"}]})", "A",
                  "Holder.target", "no object at 'Nowhere'"},
        ErrorCase{"RelativeReferenceToNothing",
                  R"({"name": "A", "components": [{"type": "Holder", "target": "./Fine"}]})", "A",
                  "Holder.target", "no object at './Fine'"},
        ErrorCase{"ReferenceAboveTheScene",
                  R"({"name": "A", "components": [{"type": "Holder", "target": "../../Fine"}]})",
                  "A", "Holder.target", "no object at '../../Fine'"},
        ErrorCase{"ComponentReferenceWithoutComponent",
                  R"({"name": "A", "components": [{"type": "Holder", "other": "Fine"}]})", "A",
                  "Holder.other", "no Other on 'Fine'"},
        ErrorCase{"ListElementReferenceToNothing",
                  R"({"name": "A", "components": [{"type": "Holder",
                  "targets": ["Fine", "Nowhere"]}]})",
                  "A", "Holder.targets", "[1]: no object at 'Nowhere'"}),
    [](const ::testing::TestParamInfo<ErrorCase>& p) { return std::string(p.param.label); });

struct KindCase {
  // The error must name this with its type in front, so count becomes Holder.count.
  const char* field;
  const char* value;
  const char* message;
};

class SceneFieldKinds : public SceneLoaderTest, public ::testing::WithParamInterface<KindCase> {};

// The bad field keeps its default; the component's other fields are still set.
TEST_P(SceneFieldKinds, RejectsValueOfTheWrongType) {
  const KindCase& c = GetParam();
  // The valid label comes before the bad field, so the cases also show that the error does not
  // undo what was set.
  auto errors = loadText(std::string(R"({"objects": [{"name": "A", "components": [{"type":
      "Holder", "label": "kept", ")") +
                         c.field + R"(": )" + c.value + "}]}]}");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].object, "A");
  EXPECT_EQ(errors[0].field, std::string("Holder.") + c.field);
  EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  Holder* h = holderAt("A");
  ASSERT_NE(h, nullptr);
  // For a bad label the key is in the text twice and the second value is the faulty one, so "kept"
  // is not expected.
  if (std::string(c.field) != "label") {
    EXPECT_EQ(h->label, "kept");
  }
  // These hold for every case, as count and numbers are either the bad field or not in the text. A
  // list with one bad element stays empty as a whole: [1, "two"] does not leave 1 behind.
  EXPECT_EQ(h->count, 0);
  EXPECT_TRUE(h->numbers.empty());
}

// A message about a list element begins with its index, counted from 0, so the fault in [1, "two"]
// is reported at [1].
INSTANTIATE_TEST_SUITE_P(
    WrongType, SceneFieldKinds,
    ::testing::Values(KindCase{"count", R"("7")", "expected integer, got string"},
                      KindCase{"count", "2.5", "expected integer, got number"},
                      KindCase{"count", "true", "expected integer, got boolean"},
                      KindCase{"count", "null", "expected integer, got null"},
                      KindCase{"speed", R"("fast")", "expected number"},
                      KindCase{"speed", "[1]", "expected number"},
                      KindCase{"flag", "1", "expected boolean"},
                      KindCase{"label", "5", "expected string"},
                      KindCase{"label", "null", "expected string"},
                      KindCase{"offset", "[1, 2]", "expected vector"},
                      KindCase{"offset", R"([1, "2", 3])", "expected vector"},
                      KindCase{"offset", "3", "expected vector"},
                      KindCase{"target", "5", "expected object reference"},
                      KindCase{"target", "{}", "expected object reference"},
                      KindCase{"other", "true", "expected component reference"},
                      KindCase{"numbers", "3", "expected a list"},
                      KindCase{"numbers", R"([1, "two"])", "[1]: expected integer"},
                      KindCase{"targets", R"("Fine")", "expected a list"},
                      KindCase{"others", "[3]", "[0]: expected component reference"}));

// The first two values lie one step outside the range of a 32-bit int. Two others would turn into
// ordinary numbers if cut to 32 bits: 18446744073709551615 is 2^64 - 1 and would become -1, and
// 4294967296 is 2^32 and would become 0.
INSTANTIATE_TEST_SUITE_P(OutOfRange, SceneFieldKinds,
                         ::testing::Values(KindCase{"count", "2147483648", "out of range"},
                                           KindCase{"count", "-2147483649", "out of range"},
                                           KindCase{"count", "18446744073709551615",
                                                    "out of range"},
                                           KindCase{"count", "3e9", "out of range"},
                                           KindCase{"count", "-1e300", "out of range"},
                                           KindCase{"numbers", "[1, 4294967296]",
                                                    "[1]: integer 4294967296 is out of range"}));

TEST_F(SceneLoaderTest, AcceptsIntegersAtTheLimitsAndWholeNumbersWithAFraction) {
  // 4.0 and -3e2 are written in floating-point form but have whole values, so they are accepted
  // where 2.5 is refused.
  const std::pair<const char*, int> cases[] = {
      {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"4.0", 4}, {"-3e2", -300}};
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    // A new world for each value, so that findPath("A") cannot meet the object of an earlier
    // round. Holder has to be registered again for it.
    test::TestContext fresh;
    fresh->types().add(Holder::staticType());
    fs::path file = fresh.dataDir / "case.json";
    fs::create_directories(fresh.dataDir);
    std::ofstream(file) << R"({"objects": [{"name": "A", "components": [{"type": "Holder",
        "count": )" << text
                        << "}]}]}";
    auto errors = SceneLoader(*fresh).load(file);
    ASSERT_TRUE(errors.empty()) << errors.front().text();
    EXPECT_EQ(fresh.world().findPath("A")->getComponent<Holder>()->count, value);
  }
}

// ---- file-level errors ----------------------------------------------------------------------

TEST_F(SceneLoaderTest, MalformedJsonNamesFileAndPosition) {
  const fs::path file = write("{\"objects\": [\n  {\"name\": \"A\",}\n]}");
  auto errors = SceneLoader(*ctx).load(file);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, file.string());
  EXPECT_NE(errors[0].message.find("malformed JSON"), std::string::npos);
  EXPECT_NE(errors[0].message.find("line 2, column"), std::string::npos) << errors[0].message;
  EXPECT_TRUE(ctx.world().roots().empty());
}

TEST_F(SceneLoaderTest, RejectsFilesThatAreNotASceneObject) {
  // A list, an objects key of the wrong type, a missing objects key and a bare number all give the
  // same kind of error, under the field objects.
  for (const char* text : {"[1, 2]", R"({"objects": 3})", "{}", "17"}) {
    SCOPED_TRACE(text);
    const fs::path file = write(text);
    auto errors = SceneLoader(*ctx).load(file);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, file.string());
    EXPECT_EQ(errors[0].field, "objects");
  }
  // All four loads went into the same world, so one check after the loop covers them.
  EXPECT_TRUE(ctx.world().roots().empty());
}

TEST_F(SceneLoaderTest, UnknownTopLevelKeyIsReportedAndTheGeneratorNoteIsNot) {
  // The key generated is let through silently, while lights is reported without keeping A from
  // being built.
  auto errors =
      loadText(R"({"generated": "by tools/x.py", "objects": [{"name": "A"}], "lights": []})");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].field, "lights");
  EXPECT_NE(ctx.world().findPath("A"), nullptr);
}

TEST_F(SceneLoaderTest, MissingFileIsAnError) {
  auto errors = SceneLoader(*ctx).load(ctx.dataDir / "absent.json");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace cradle
