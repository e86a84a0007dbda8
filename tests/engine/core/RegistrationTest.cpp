// Registration tables built with describe<T>(): field kinds, field assignment, operations by
// name with their argument conversion, and creating components from a table.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Registers a script with one field of each tested kind and one float operation, then drives it
// through its registration table instead of through its members. The fixture creates a Sample on
// an object named Holder; its helpers look up a field or operation by name, apply a value or text
// argument, and hand back the outcome. Tests then read the Sample's members directly to see what
// reached them. Recorder serves as the second registered type: the target of a component
// reference, a source of operations with other argument kinds, and the component created from a
// registry.
struct Sample : Script<Sample> {
  static const ComponentType& staticType() {
    static const ComponentType type = describe<Sample>("Sample")
                                          .field("count", &Sample::count)
                                          .field("speed", &Sample::speed)
                                          .field("on", &Sample::on)
                                          .field("label", &Sample::label)
                                          .field("offset", &Sample::offset)
                                          .field("target", &Sample::target)
                                          .field("recorder", &Sample::recorder)
                                          .field("steps", &Sample::steps)
                                          .op("Scale", &Sample::scale)
                                          .build();
    return type;
  }
  void scale(float f) { speed *= f; }

  int count = 0;
  float speed = 1;
  bool on = false;
  std::string label;
  Vec3 offset;
  ObjectRef target;
  Ref<Recorder> recorder;
  std::vector<int> steps;
};

class Registration : public ::testing::Test {
 protected:
  Registration() { sample = ctx.world().createObject("Holder")->addComponent<Sample>(); }
  // Returns the error text of the assignment, empty on success. The name must be registered,
  // because field() gives null for an unknown one and the result is dereferenced unchecked.
  std::string assign(const char* field, FieldValue value) {
    return Sample::staticType().field(field)->assign(*sample, value);
  }
  // Returns whether the text argument was accepted and the operation ran. As in assign(), the name
  // must exist in the component's table.
  bool call(Component& c, const char* op, const char* arg) {
    return callOperation(c, *c.type().op(op), arg, {});
  }

  TestContext ctx;
  Sample* sample = nullptr;
};

TEST_F(Registration, FieldKindsFollowTheMemberTypes) {
  struct Case {
    const char* name;
    FieldKind kind;
  };
  const Case cases[] = {
      {"count", FieldKind::Int},
      {"speed", FieldKind::Float},
      {"on", FieldKind::Bool},
      {"label", FieldKind::String},
      {"offset", FieldKind::Vec3},
      {"target", FieldKind::Object},
      {"recorder", FieldKind::Component},
      {"steps", FieldKind::List},
  };
  const ComponentType& type = Sample::staticType();
  // Comparing the sizes makes a field that is added to Sample without a matching case fail here.
  ASSERT_EQ(type.fields().size(), std::size(cases));
  for (const Case& c : cases) {
    const FieldInfo* f = type.field(c.name);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->kind, c.kind) << c.name;
  }
  EXPECT_EQ(type.field("steps")->element, FieldKind::Int);
  EXPECT_EQ(type.field("missing"), nullptr);
}

TEST_F(Registration, FieldsAssignValuesAndResolveComponentReferences) {
  GameObject* other = ctx.world().createObject("Other");
  Recorder* rec = other->addComponent<Recorder>();
  GameObject* bare = ctx.world().createObject("Bare");

  EXPECT_EQ(assign("count", {7LL}), "");
  EXPECT_EQ(assign("speed", {2.5}), "");
  EXPECT_EQ(assign("offset", {Vec3{1, 2, 3}}), "");
  EXPECT_EQ(assign("target", {other}), "");
  // The value is an object, but the field refers to a component: assignment looks up the Recorder
  // on that object, which is why the check below expects rec.
  EXPECT_EQ(assign("recorder", {other}), "");
  EXPECT_EQ(assign("steps", {FieldValue::List{{1LL}, {2LL}}}), "");
  EXPECT_EQ(sample->count, 7);
  EXPECT_FLOAT_EQ(sample->speed, 2.5f);
  EXPECT_EQ(sample->offset, (Vec3{1, 2, 3}));
  EXPECT_EQ(sample->target.get(), other);
  EXPECT_EQ(sample->recorder.get(), rec);
  EXPECT_EQ(sample->steps, (std::vector<int>{1, 2}));

  // Bare has no Recorder, so the lookup fails; the message has to name both the wanted type and
  // the object.
  std::string err = assign("recorder", {bare});
  EXPECT_NE(err.find("Recorder"), std::string::npos) << err;
  EXPECT_NE(err.find("'Bare'"), std::string::npos) << err;
  EXPECT_EQ(sample->recorder.get(), rec) << "a failed assignment keeps the old value";
  // A null object is a valid value that clears the reference, unlike an object that lacks the
  // component.
  EXPECT_EQ(assign("recorder", {static_cast<GameObject*>(nullptr)}), "");
  EXPECT_FALSE(sample->recorder);
}

TEST_F(Registration, OperationsConvertTheirTextArgument) {
  Recorder* rec = ctx.world().createObject("Rec")->addComponent<Recorder>();
  RecorderLog& log = recorderLog(*ctx);
  // Adding the Recorder already logged its creation callbacks; dropping them leaves just the
  // operation lines for the comparison below.
  log.take();
  struct Case {
    Component* target;
    const char* op;
    const char* arg;
    bool ok;
  };
  // An integer must fill the whole text and fit an int, so 1.5, empty text and 99999999999 fail. A
  // string operation accepts empty text, and one without a parameter disregards what it is given.
  const Case cases[] = {
      {rec, "Count", "12", true},           {rec, "Count", "-4", true},
      {rec, "Count", "1.5", false},         {rec, "Count", "", false},
      {rec, "Count", "99999999999", false}, {rec, "Say", "", true},
      {rec, "Ping", "ignored", true},       {sample, "Scale", "0.5", true},
      {sample, "Scale", "half", false},     {sample, "Scale", "2x", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(call(*c.target, c.op, c.arg), c.ok) << c.op << "(" << c.arg << ")";
  EXPECT_EQ(log.take(),
            (std::vector<std::string>{"Rec:Count(12)", "Rec:Count(-4)", "Rec:Say()", "Rec:Ping"}));
  // Scale ran once, 1 * 0.5. Had "2x" been read as 2, the speed would be back at 1.
  EXPECT_FLOAT_EQ(sample->speed, 0.5f);
  // Three rejected Count arguments and two rejected Scale arguments, each logged once.
  ASSERT_EQ(ctx.errors.size(), 5u);
  EXPECT_NE(ctx.errors[0].find("Recorder.Count on 'Rec'"), std::string::npos) << ctx.errors[0];
  EXPECT_NE(ctx.errors[0].find("'1.5'"), std::string::npos) << ctx.errors[0];
}

TEST_F(Registration, ArgumentKindsAreRecorded) {
  const ComponentType& type = Recorder::staticType();
  EXPECT_EQ(type.op("Ping")->arg, ArgKind::None);
  EXPECT_EQ(type.op("Say")->arg, ArgKind::String);
  EXPECT_EQ(type.op("Count")->arg, ArgKind::Int);
  EXPECT_EQ(Sample::staticType().op("Scale")->arg, ArgKind::Float);
  EXPECT_EQ(type.op("ping"), nullptr) << "names are case-sensitive";
}

TEST_F(Registration, ComponentsAreMadeFromTheirTableByName) {
  TypeRegistry registry;
  registry.add(Recorder::staticType());
  registry.add(Sample::staticType());
  const ComponentType* type = registry.find("Recorder");
  // The registry hands back the address of the registered type itself, so types can be compared by
  // pointer, as the check on made->type() does.
  ASSERT_EQ(type, &Recorder::staticType());
  EXPECT_EQ(registry.find("Nope"), nullptr);

  GameObject* o = ctx.world().createObject("Made");
  Component* made = o->addComponent(*type);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(&made->type(), type);
  EXPECT_EQ(o->getComponent<Recorder>(), made);
  // Both callbacks have run by the time addComponent returns; no frame has been played.
  EXPECT_EQ(recorderLog(*ctx).take(), (std::vector<std::string>{"Made:onCreate", "Made:onEnable"}));
}

}  // namespace
}  // namespace cradle::test
