// Host messages: queued by object name and operation, delivered at the start of the next
// frame to every script on that object that has the operation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/World.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

using Lines = std::vector<std::string>;

// Posts host messages to objects that hold Recorder components, then compares the recorder log,
// the call trace and the error list with the expected delivery. The fixture puts two Recorders on
// one object with a Silent between them, so a message that Target accepts shows up twice, while a
// script without operations is passed over. Posting delivers nothing by itself: a test runs a
// frame before it reads results, and log.take() empties the log for the next check.
struct Silent : Script<Silent> {
  static const ComponentType& staticType() {
    static const ComponentType type = describe<Silent>("Silent").build();
    return type;
  }
};

class HostMessages : public ::testing::Test {
 protected:
  HostMessages() {
    log.perFrame = false;
    target = ctx.world().createObject("Target");
    target->addComponent<Recorder>();
    target->addComponent<Silent>();
    target->addComponent<Recorder>();
    // Start-up callbacks happen here and are then dropped from log and trace, so the tests see
    // lines caused by their own messages.
    ctx.frames(1);
    log.take();
    ctx.trace.lines.clear();
  }
  MessageQueue& queue() { return ctx->messages(); }

  TestContext ctx;
  RecorderLog& log = recorderLog(*ctx);
  GameObject* target = nullptr;
};

TEST_F(HostMessages, ReachEveryScriptWithTheOperationOnTheNextFrame) {
  queue().post("Target", "Say", "ok");
  EXPECT_TRUE(log.lines.empty());
  // Per-frame lines are switched on to show the order within the frame: both Say calls come before
  // the first fixedUpdate.
  log.perFrame = true;
  ctx.frames(1);
  EXPECT_EQ(log.take(),
            (Lines{"Target:Say(ok)", "Target:Say(ok)", "Target:fixedUpdate", "Target:fixedUpdate",
                   "Target:update", "Target:update", "Target:lateUpdate", "Target:lateUpdate"}));
  EXPECT_EQ(ctx.trace.linesOf("call"), (Lines{"call path=Target op=Recorder.Say via=host",
                                              "call path=Target op=Recorder.Say via=host"}));
  EXPECT_TRUE(ctx.errors.empty());
}

TEST_F(HostMessages, GoToTheFirstActiveObjectOfThatName) {
  GameObject* parent = ctx.world().createObject("Parent");
  GameObject* nested = ctx.world().createObject("Nested", parent);
  nested->addComponent<Recorder>();
  ctx.world().createObject("Target", parent)->addComponent<Recorder>();
  // Created inactive, so the lookup by name passes it over and its message ends as the single
  // error.
  GameObject* hidden = ctx.world().createObject("Hidden", nullptr, false);
  hidden->addComponent<Recorder>();
  ctx.frames(1);
  log.take();
  queue().post("Nested", "Count", "4");
  queue().post("Target", "Ping", "");
  queue().post("Hidden", "Ping", "");
  ctx.frames(1);
  // Index 0 is Nested's Count call; index 1 shows that the root Target, not the one under Parent,
  // took the Ping.
  EXPECT_EQ(ctx.trace.linesOf("call")[1], "call path=Target op=Recorder.Ping via=host");
  EXPECT_EQ(log.take(), (Lines{"Nested:Count(4)", "Target:Ping", "Target:Ping"}));
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("'Hidden'"), std::string::npos) << ctx.errors[0];
}

TEST_F(HostMessages, UnknownTargetsAndBadArgumentsAreLoggedNotFatal) {
  struct Case {
    const char* object;
    const char* op;
    const char* arg;
    const char* mentions;
  };
  const Case cases[] = {
      {"Nobody", "Say", "x", "'Nobody'"},
      {"Target", "Vanish", "", "Vanish"},
      {"Target", "Count", "many", "Recorder.Count"},
  };
  for (const Case& c : cases)
    queue().post(c.object, c.op, c.arg);
  queue().post("Target", "Ping", "");
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"Target:Ping", "Target:Ping"}));
  ASSERT_EQ(ctx.errors.size(), 4u) << "the bad argument fails on each of both scripts";
  // Errors come in posting order: 0 for Nobody, 1 for Vanish, 2 and 3 for Count on the two
  // Recorders, so the first three line up with the cases.
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NE(ctx.errors[i].find(cases[i].mentions), std::string::npos) << ctx.errors[i];
}

TEST_F(HostMessages, PostedDuringDeliveryWaitForTheNextFrame) {
  int posts = 0;
  log.hooks["Target:Say(first)"] = [&](Recorder&) {
    // Both Recorders run this hook. The counter lets just the first one post; a post from each
    // would deliver "second" four times instead of twice.
    if (posts++ == 0) queue().post("Target", "Say", "second");
  };
  queue().post("Target", "Say", "first");
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"Target:Say(first)", "Target:Say(first)"}));
  EXPECT_FALSE(queue().empty());
  ctx.frames(1);
  EXPECT_EQ(log.take(), (Lines{"Target:Say(second)", "Target:Say(second)"}));
}

}  // namespace
}  // namespace cradle::test
