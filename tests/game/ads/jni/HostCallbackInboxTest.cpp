// The hand-over of host callbacks from other threads to the main thread's message queue,
// and the gate that lets only the host contract's callbacks through.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/World.h"
#include "game/ads/jni/HostCallbackInbox.h"
#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Records the host operations a scene object receives.
class CallbackSink final : public Script<CallbackSink> {
 public:
  // The function-local static builds the description once, on the first call. Callbacks are looked
  // up by the op strings given here, not by the C++ method names: CallBackPackageType runs
  // packageType().
  static const ComponentType& staticType() {
    static const ComponentType type = describe<CallbackSink>("CallbackSink")
                                          .op("onVideoShow", &CallbackSink::onVideoShow)
                                          .op("onRetrurnBtnStr", &CallbackSink::onRetrurnBtnStr)
                                          .op("CallBackPackageType", &CallbackSink::packageType)
                                          .op("showInsertB", &CallbackSink::showInsertB)
                                          .build();
    return type;
  }
  void onVideoShow() { received.push_back("onVideoShow"); }
  // The operation's name and its argument go into one string, so a single list comparison checks
  // the call, its argument and its place in the order.
  void onRetrurnBtnStr(std::string s) { received.push_back("onRetrurnBtnStr " + s); }
  void packageType(std::string s) { received.push_back("CallBackPackageType " + s); }
  void showInsertB() { received.push_back("showInsertB"); }
  std::vector<std::string> received;
};

class HostCallbackHandOver : public ::testing::Test {
 protected:
  CallbackSink* sceneObject(const char* name) {
    return ctx.world().createObject(name)->addComponent<CallbackSink>();
  }
  // Takes both steps of the hand-over: the inbox passes its waiting callbacks to the message
  // queue, then one frame runs the queue so that the sinks receive them. "Publisher" is the
  // publisher object's name that the gate compares with.
  void deliver() {
    inbox.deliver(ctx->messages(), ctx->log(), "Publisher");
    ctx.frames(1);
  }

  TestContext ctx;
  HostCallbackInbox inbox;
};

TEST(HostCallbackContract, NamesTheObjectsAndOperationsTheHostMayAddress) {
  struct Case {
    const char* object;
    const char* op;
    bool allowed;
  };
  // An operation is judged together with its object: CallBackPackageType passes for Publisher and
  // is refused for ADManager. The publisher's name comes from the third argument, so
  // ZentrixAdsManager is refused here.
  const Case cases[] = {
      {"ADManager", "onVideoComplete", true},
      {"ADManager", "onRetrurnBtnStr", true},
      {"ADManager", "zorvelExitGame", true},
      {"ADManager", "showInsertB", false},  // a game operation, not a callback
      {"ADManager", "CallBackPackageType", false},
      {"Publisher", "CallBackPackageType", true},
      {"Publisher", "CallBackCloseInterstialAd", true},
      {"Publisher", "onVideoComplete", false},
      {"ZentrixAdsManager", "CallBackPackageType", false},  // not the publisher's name here
      {"MobileController", "CallBackVedioRewardAdCode", true},
      {"MobileController", "CallBackVideoRewardAd", false},
      {"GameManager", "Complete", false},
      {"", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isHostCallback(c.object, c.op, "Publisher"), c.allowed) << c.object << "." << c.op;
}

TEST_F(HostCallbackHandOver, CallbacksFromOtherThreadsArriveInOrderInTheNextFrame) {
  CallbackSink* ads = sceneObject("ADManager");
  CallbackSink* publisher = sceneObject("Publisher");
  // The join ends the pushing thread before the checks start, so the expected order doesn't depend
  // on thread timing.
  std::thread([&] {
    inbox.push("ADManager", "onVideoShow", "");
    inbox.push("Publisher", "CallBackPackageType", "AD");
    inbox.push("ADManager", "onRetrurnBtnStr", "a|b");
  }).join();
  // A frame without inbox.deliver() must leave the sinks empty: a push alone doesn't reach the
  // message queue.
  ctx.frames(1);
  EXPECT_TRUE(ads->received.empty()) << "delivered before the main thread took them";
  deliver();
  EXPECT_EQ(ads->received, (std::vector<std::string>{"onVideoShow", "onRetrurnBtnStr a|b"}));
  EXPECT_EQ(publisher->received, (std::vector<std::string>{"CallBackPackageType AD"}));
}

// CallbackSink does register showInsertB, so its absence from the received list comes from the
// gate and not from a missing operation. The permitted callback pushed after it must still arrive.
TEST_F(HostCallbackHandOver, OtherOperationsAreRefusedWithALogLine) {
  CallbackSink* ads = sceneObject("ADManager");
  inbox.push("ADManager", "showInsertB", "");
  inbox.push("ADManager", "onVideoShow", "");
  deliver();
  EXPECT_EQ(ads->received, (std::vector<std::string>{"onVideoShow"}));
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_EQ(ctx.errors[0],
            "host callback showInsertB for 'ADManager' refused: not a callback the host may send");
}

TEST_F(HostCallbackHandOver, AFloodLosesWhatDoesNotFitAndSaysSo) {
  CallbackSink* ads = sceneObject("ADManager");
  // With a capacity of 1024 this pushes 1029 callbacks: 1024 are delivered and the 5 others are
  // only counted in the log line.
  for (size_t i = 0; i < HostCallbackInbox::kCapacity + 5; ++i)
    inbox.push("ADManager", "onVideoShow", "");
  deliver();
  EXPECT_EQ(ads->received.size(), HostCallbackInbox::kCapacity);
  ASSERT_FALSE(ctx.errors.empty());
  EXPECT_EQ(ctx.errors[0], "host callbacks: 5 lost, more than 1024 arrived between two frames");
  // Emptying the sink's record lets the size of 1 below count just the callback pushed after the
  // flood.
  ads->received.clear();
  inbox.push("ADManager", "onVideoShow", "");
  deliver();
  EXPECT_EQ(ads->received.size(), 1u) << "the inbox takes callbacks again once emptied";
}

TEST_F(HostCallbackHandOver, ClearForgetsWhatWaits) {
  CallbackSink* ads = sceneObject("ADManager");
  inbox.push("ADManager", "onVideoShow", "");
  // Clearing comes between push and delivery, so the later deliver() finds nothing to hand over.
  inbox.clear();
  deliver();
  EXPECT_TRUE(ads->received.empty());
}

}  // namespace
}  // namespace cradle::test
