#pragma once
// The checked ways of the binding into Java. Every JNI step that can fail is checked at
// once: a pending Java exception (a missing class or method, an error thrown by the host)
// is described, cleared and turned into HostError, so it ends one game operation and never
// leaks into the next JNI call. Local references live in a LocalFrame, which releases them
// on every way out, failures included.

#include <jni.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace cradle {

// The calling thread's JNI environment; attaches the thread to the VM when it is not yet.
JNIEnv& envOf(JavaVM& vm);

class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv& env, jint capacity = 16);
  ~LocalFrame();
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv& env_;
};

// Throws HostError("`what`: <the exception's text>") when an exception is pending.
void throwIfPending(JNIEnv& env, std::string_view what);

// A class by its Java name ("com.game.common.ZorvelMainActivity"), as a local reference.
jclass findClass(JNIEnv& env, std::string_view javaName);

jstring javaString(JNIEnv& env, std::string_view utf8);
// A null Java string reads as empty.
std::string gameString(JNIEnv& env, jstring text);

// One argument as the host contract passes it: a game int is a Java int, a game string a
// Java String.
using JavaArg = std::variant<int, std::string>;

// The JNI signature of a method taking `args` and returning void: "(ILjava/lang/String;)V".
std::string voidSignature(std::initializer_list<JavaArg> args);

// Calls the static void method `name` of `cls`, its signature from the arguments' types.
void callStaticVoid(JNIEnv& env, jclass cls, std::string_view className, const char* name,
                    std::initializer_list<JavaArg> args);

}  // namespace cradle
