/*
 * Connects the tests to Java through one log class, HostLog: the fixture's helpers call its static
 * methods to prepare the Java side, and javaCalls() reads back what the host classes recorded.
 * SetUp() gets the process's VM, resets that log and only then installs the Java host on the
 * test's context. The other helpers rely on that having succeeded. Local references are released
 * by a LocalFrame in each helper.
 */
#include "tests/jni/JavaHostFixture.h"

#include <sstream>

#include "game/ads/DesktopHost.h"
#include "game/ads/jni/JniCall.h"
#include "game/ads/jni/JniHostSetup.h"
#include "game/ads/jni/JniJavaVm.h"

namespace cradle::test {

namespace {

#ifdef CRADLE_JNI_TEST_CLASSES
constexpr const char* kClasses = CRADLE_JNI_TEST_CLASSES;
#else
constexpr const char* kClasses = "";
#endif

// When vm is null, whyNot holds the reason that SetUp() prints with the skip.
struct TestVm {
  JavaVM* vm = nullptr;
  std::string whyNot;
};

// The static is initialised once per process, so all tests share one VM. A failed start is
// remembered too, and each later test skips with the same reason.
const TestVm& testVm() {
  static const TestVm vm = [] {
    if (!*kClasses) return TestVm{nullptr, "the Java test classes were not compiled (no javac)"};
    // -Xcheck:jni turns a misuse of JNI by the binding into a warning or an abort.
    JavaVmResult started = processJavaVm({"", kClasses, {"-Xcheck:jni"}});
    return TestVm{started.vm, started.error};
  }();
  return vm;
}

}  // namespace

std::string JavaHostFixture::classPath() {
  return kClasses;
}

// Dereferences the VM, so it may be called only when SetUp() did not skip.
JNIEnv& JavaHostFixture::env() {
  return envOf(*testVm().vm);
}

// GTEST_SKIP returns from this function only. A derived SetUp() has to check IsSkipped() before it
// goes on.
void JavaHostFixture::SetUp() {
  if (!testVm().vm) GTEST_SKIP() << "no Java VM for the Java host tests: " << testVm().whyNot;
  callLog("reset", "()V", {});
  JniHostSettings settings;
  settings.classPath = kClasses;
  ASSERT_EQ(prepareJniHost(*ctx, settings), "");
  javaHost = dynamic_cast<JniHost*>(hostOf(*ctx));
  ASSERT_NE(javaHost, nullptr);
}

// Each argument is passed as a Java String, so the signature must name one String per entry in
// args and return void.
void JavaHostFixture::callLog(const char* method, const char* signature,
                              std::vector<std::string> args) {
  JNIEnv& e = env();
  LocalFrame frame(e);
  jclass log = findClass(e, "com.cradle.testhost.HostLog");
  jmethodID id = e.GetStaticMethodID(log, method, signature);
  ASSERT_NE(id, nullptr) << method;
  std::vector<jvalue> values;
  for (const std::string& arg : args)
    values.push_back(jvalue{.l = javaString(e, arg)});
  e.CallStaticVoidMethodA(log, id, values.data());
  // A Java exception must not stay pending, since most JNI calls are not allowed while one is;
  // here it becomes a test failure.
  EXPECT_NO_THROW(throwIfPending(e, method));
}

// The log arrives as one text with a line per call, so a recorded argument containing a line break
// would be split into two entries.
std::vector<std::string> JavaHostFixture::javaCalls() {
  JNIEnv& e = env();
  LocalFrame frame(e);
  jclass log = findClass(e, "com.cradle.testhost.HostLog");
  jmethodID id = e.GetStaticMethodID(log, "calls", "()Ljava/lang/String;");
  auto text = static_cast<jstring>(e.CallStaticObjectMethod(log, id));
  throwIfPending(e, "HostLog.calls");
  std::vector<std::string> out;
  std::istringstream lines(gameString(e, text));
  for (std::string line; std::getline(lines, line);)
    out.push_back(line);
  return out;
}

void JavaHostFixture::throwFrom(std::string_view method) {
  callLog("throwFrom", "(Ljava/lang/String;)V", {std::string(method)});
}

void JavaHostFixture::useActivity(std::string_view className) {
  callLog("useActivity", "(Ljava/lang/String;)V", {std::string(className)});
}

void JavaHostFixture::setAdMode(int mode) {
  JNIEnv& e = env();
  LocalFrame frame(e);
  jclass activity = findClass(e, "com.cradle.testhost.TestActivity");
  e.SetStaticIntField(activity, e.GetStaticFieldID(activity, "ggtype", "I"), mode);
  throwIfPending(e, "TestActivity.ggtype");
}

void JavaHostFixture::sendFromJavaThread(std::string_view object, std::string_view op,
                                         std::string_view arg) {
  callLog("sendFromThread", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
          {std::string(object), std::string(op), std::string(arg)});
}

// The hook runs after the frame, so a callback sent beforehand is taken after the first frame and
// delivered in the second: it needs runFrames(2), not runFrames(1).
void JavaHostFixture::runFrames(int n) {
  for (int i = 0; i < n; ++i) {
    ctx.frames(1);
    advanceHost(*ctx);
  }
}

}  // namespace cradle::test
