#pragma once
// The Java host over the test host classes (tests/jni/java) in the process's one Java VM,
// started for the first test that needs it. Each test starts from an empty call log, a
// fresh TestActivity as the current activity and a newly installed Java host. Without a
// Java VM (or without the compiled classes) every test here is skipped.

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/ads/jni/JniHost.h"
#include "tests/game/ads/AdFixture.h"

namespace cradle::test {

class JavaHostFixture : public AdFixture {
 protected:
  void SetUp() override;

  // The calls the Java host classes recorded, in order: "method(arg,arg)".
  std::vector<std::string> javaCalls();
  void throwFrom(std::string_view method);
  // Makes an instance of the class the current activity; an empty name clears it.
  void useActivity(std::string_view className);
  void setAdMode(int mode);
  // Sends a callback from a new Java thread and waits for that thread to end.
  void sendFromJavaThread(std::string_view object, std::string_view op, std::string_view arg);
  // Frames with the runner's between-frames hook after each.
  void runFrames(int n);

  static JNIEnv& env();
  // Where the compiled test host classes are.
  static std::string classPath();

  JniHost* javaHost = nullptr;

 private:
  void callLog(const char* method, const char* signature, std::vector<std::string> args);
};

}  // namespace cradle::test
