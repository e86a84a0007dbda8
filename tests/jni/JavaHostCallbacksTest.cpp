// Callbacks from Java threads reach the named scene object through the message queue, in
// the frame after the one they arrived in; only the host contract's callbacks get through.

#include <string>
#include <vector>

#include "tests/jni/JavaHostFixture.h"

namespace cradle::test {
namespace {

using JavaHostCallbacks = JavaHostFixture;

TEST_F(JavaHostCallbacks, ACallbackFromAJavaThreadReachesADManagerInTheNextFrame) {
  makeScheduler(gnhw::CN);
  runFrames(1);
  sendFromJavaThread("ADManager", "onVideoShow", "");
  ctx.frames(1);
  EXPECT_FALSE(logged("==onVideoShow==")) << "delivered before the main thread took it";
  advanceHost(*ctx);
  EXPECT_FALSE(logged("==onVideoShow==")) << "delivered outside a frame";
  ctx.frames(1);
  EXPECT_TRUE(logged("==onVideoShow=="));
  EXPECT_EQ(javaCalls().back(), "androidToast(观看完整视频可获得奖励)");
}

TEST_F(JavaHostCallbacks, OnlyTheContractsCallbacksGetThrough) {
  makeScheduler(gnhw::CN);
  runFrames(1);
  sendFromJavaThread("ADManager", "showInsertB", "");
  sendFromJavaThread("GameManager", "Complete", "");
  sendFromJavaThread("ADManager", "zorvelExitGame", "");
  runFrames(2);
  EXPECT_TRUE(logged("==zorvelExitGame=="));
  ctx.expectError("host callback showInsertB for 'ADManager' refused");
  ctx.expectError("host callback Complete for 'GameManager' refused");
  EXPECT_FALSE(logged("==showInsert=="));
}

}  // namespace
}  // namespace cradle::test
