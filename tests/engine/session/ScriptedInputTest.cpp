// Scripted input reaches the game in the frame its time comes: the facade for axes, keys,
// buttons and touches; buttons by binding or path; host messages; quit.

#include "engine/session/ScriptedInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

// Counts the calls that reach it by name.
class Doorbell final : public Script<Doorbell> {
 public:
  // The type is built once, on the first call, and the same reference is returned after that. Its
  // name and the op name together form the "Doorbell.Ring" that buttons are bound to below.
  static const ComponentType& staticType() {
    static const ComponentType type =
        describe<Doorbell>("Doorbell").op("Ring", &Doorbell::ring).build();
    return type;
  }
  void ring(const std::string& who) { rings.push_back(who); }
  std::vector<std::string> rings;
};

class ScriptedInputTest : public ::testing::Test {
 protected:
  ScriptedInputTest() {
    registerEngineTypes(ctx->types());
    ctx->types().add(Doorbell::staticType());
    GameObject* door = ctx.world().createObject("Door");
    bell = door->addComponent<Doorbell>();
    GameObject* canvas = ctx.world().createObject("Canvas");
    // The false makes OK start inactive, which the press test relies on for its first, refused
    // press.
    GameObject* ok = ctx.world().createObject("OK", canvas, false);
    button = ok->addComponent<Button>();
  }

  // Runs the script through one frame per line, each line due at that frame's time.
  void run(const std::string& jsonl, int frames = 1) {
    InputScript script = parseInputScript(jsonl);
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(script.diagnostics.empty());
    // A second run destroys the previous source here while the context still points at it. That
    // holds only because the new one is set on the next line, before another frame can poll.
    input = std::make_unique<ScriptedInput>(*ctx, script.commands);
    ctx.setInputSource(input.get());
    ctx.frames(frames);
  }

  // Declared ahead of `input`, so that the ScriptedInput, which was built from this context, is
  // destroyed first.
  test::TestContext ctx;
  Doorbell* bell = nullptr;
  Button* button = nullptr;
  std::unique_ptr<ScriptedInput> input;
};

TEST_F(ScriptedInputTest, AxesAndKeysReachTheFacadeAndStay) {
  run(R"({"at":0,"do":"axis","name":"Vertical","value":0.5}
{"at":0,"do":"key","key":"w","state":"down"})",
      3);
  // The commands are handed out in the first of three frames, so these values show that axis and
  // key keep their state without being sent again.
  EXPECT_FLOAT_EQ(ctx->input().axis("Vertical"), 0.5f);
  EXPECT_TRUE(ctx->input().key("w"));
  EXPECT_FALSE(ctx->input().keyDown("w")) << "the press edge lasts one frame";
}

// Stands in for a window's input, which resets the look axes at the start of every frame.
class ResettingSource final : public InputSource {
 public:
  ResettingSource(Context& context, InputSource& script) : context_(context), script_(script) {}
  // The reset has to come before the script's poll; the other way round it would wipe out the
  // scripted value in the same frame.
  void poll() override {
    context_.input().setAxis("Mouse X", 0);
    script_.poll();
  }

 private:
  Context& context_;
  InputSource& script_;
};

TEST_F(ScriptedInputTest, AScriptedAxisHoldsOverAResettingSourceUntilSetToZero) {
  InputScript script = parseInputScript(R"({"at":0,"do":"axis","name":"Mouse X","value":-2}
{"at":0.05,"do":"axis","name":"Mouse X","value":0})");
  ASSERT_TRUE(script.diagnostics.empty());
  ScriptedInput scripted(*ctx, script.commands);
  ResettingSource source(*ctx, scripted);
  ctx.setInputSource(&source);
  // The frame times are 0.02 and 0.04, both before the release at 0.05. The second frame is the
  // real check: its reset has cleared the axis and no command is newly due, so the script must
  // write -2 again. The next two frames, at 0.06 and 0.08, come after the release.
  ctx.frames(2, 0.02);
  EXPECT_FLOAT_EQ(ctx->input().axis("Mouse X"), -2.f) << "held over the reset";
  ctx.frames(2, 0.02);
  EXPECT_FLOAT_EQ(ctx->input().axis("Mouse X"), 0.f) << "released: the source's own value";
}

// Per-frame edges end after the frame, so a probe reads them from inside it.
class EdgeProbe final : public Script<EdgeProbe> {
 public:
  static const ComponentType& staticType() {
    static const ComponentType type = describe<EdgeProbe>("EdgeProbe").build();
    return type;
  }
  // Adds one line per frame, with "jump" or "-" first and then each touch as id and phase number,
  // so a missing or extra frame shows up as well.
  void update() override {
    Input& in = context().input();
    std::string line = in.buttonDown("Jump") ? "jump" : "-";
    for (const Touch& t : in.touches())
      line += " touch" + std::to_string(t.id) + ":" + std::to_string(static_cast<int>(t.phase));
    seen.push_back(line);
  }
  std::vector<std::string> seen;
};

TEST_F(ScriptedInputTest, ButtonsAndTouchesShowTheirPhasesFrameByFrame) {
  // The probe must exist before run, or it would miss the first frame and the button press in it.
  auto* probe = ctx.world().createObject("Probe")->addComponent<EdgeProbe>();
  const double dt = 1.0 / 60;
  // The clock has already moved one step in the first frame, so 3 * dt falls in the third.
  // to_string writes it as 0.050000.
  run(R"({"at":0,"do":"button","name":"Jump"}
{"at":0,"do":"touch","id":2,"phase":"began","x":10,"y":20}
{"at":)" + std::to_string(3 * dt) +
          R"(,"do":"touch","id":2,"phase":"ended","x":10,"y":20})",
      5);
  const int began = static_cast<int>(TouchPhase::Began);
  const int still = static_cast<int>(TouchPhase::Stationary);
  const int ended = static_cast<int>(TouchPhase::Ended);
  // The script sends nothing in the second frame, so the stationary phase is supplied for a touch
  // that is still down. An ended touch is shown for one frame and is then gone.
  EXPECT_EQ(probe->seen, (std::vector<std::string>{
                             "jump touch2:" + std::to_string(began),
                             "- touch2:" + std::to_string(still),
                             "- touch2:" + std::to_string(ended),
                             "-",
                             "-",
                         }));
}

TEST_F(ScriptedInputTest, PressAndClickRunTheBoundOperationOnlyWhenTheButtonIsActive) {
  // Bind the button before it is created, as a scene file would.
  const FieldInfo* target = button->type().field("target");
  const FieldInfo* op = button->type().field("op");
  const FieldInfo* arg = button->type().field("arg");
  ASSERT_TRUE(target && op && arg);
  target->assign(*button, FieldValue{&bell->object()});
  op->assign(*button, FieldValue{std::string("Doorbell.Ring")});
  arg->assign(*button, FieldValue{std::string("postman")});

  run(R"({"at":0,"do":"press","op":"Doorbell.Ring"})");
  EXPECT_TRUE(bell->rings.empty()) << "an inactive button is not pressed";
  EXPECT_EQ(ctx.errors.size(), 1u);

  button->object().setActive(true);
  // Both commands come due in one frame, one finding the button by its bound operation and the
  // other by its path. Each rings the bell once with the bound argument, hence two entries and two
  // "call" lines; the refused press above left neither.
  run(R"({"at":0,"do":"press","op":"Doorbell.Ring"}
{"at":0,"do":"click","path":"Canvas/OK"})");
  EXPECT_EQ(bell->rings, (std::vector<std::string>{"postman", "postman"}));
  EXPECT_EQ(ctx.trace.linesOf("call").size(), 2u);
}

// The autopilot asks every frame; its kept list must follow every change of what is active.
TEST_F(ScriptedInputTest, BoundButtonsAnswerAsAFreshSearchAfterEveryChange) {
  auto bound = [&](const char* name) {
    GameObject* o = ctx.world().createObject(name, button->object().parent());
    Button* b = o->addComponent<Button>();
    b->type().field("op")->assign(*b, FieldValue{std::string("Doorbell.Ring")});
    return b;
  };
  Button* first = bound("First");
  Button* second = bound("Second");
  // One instance serves all the steps, because a fresh one would have no earlier list that could
  // go stale.
  BoundButtons kept;
  struct Step {
    const char* what;
    std::function<void()> change;
    Button* expected;
  };
  // The steps build on each other and must stay in this order. With both buttons usable the first
  // one created wins, so enabling the second again changes nothing. Hiding the object and
  // disabling the component each take a button out of the search.
  const std::vector<Step> steps = {
      {"both shown", [] {}, first},
      {"first hidden", [&] { first->object().setActive(false); }, second},
      {"second disabled", [&] { second->setEnabled(false); }, nullptr},
      {"first shown again", [&] { first->object().setActive(true); }, first},
      {"second enabled", [&] { second->setEnabled(true); }, first},
      {"first destroyed",
       [&] {
         // The flush belongs to the same step, so the searches that follow run after it.
         ctx.world().destroy(first->object());
         ctx.world().flushDestroyed();
       },
       second},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(kept.find(*ctx, "Doorbell.Ring"), step.expected);
    EXPECT_EQ(findButtonBoundTo(*ctx, "Doorbell.Ring"), step.expected);
    // Asked between two searches for "Doorbell.Ring", so a list kept for one operation must not
    // answer for another.
    EXPECT_EQ(kept.find(*ctx, "Doorbell.Knock"), nullptr);
  }
}

TEST_F(ScriptedInputTest, HostMessagesAndQuit) {
  // A host message names the object and the bare op, "Door" and "Ring", where a button binding
  // uses "Doorbell.Ring". Both lines are due in the same frame, and the message is still delivered
  // although a quit comes with it.
  run(R"({"at":0,"do":"host","object":"Door","op":"Ring","arg":"host"}
{"at":0,"do":"quit"})");
  EXPECT_EQ(bell->rings, (std::vector<std::string>{"host"}));
  EXPECT_TRUE(ctx->quitRequested());
}

}  // namespace
}  // namespace cradle
