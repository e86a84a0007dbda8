/*
 * Turns raw JNI steps into C++ calls that either succeed or throw HostError. A typical call gets
 * the thread's environment, opens a local frame, finds a class, then derives a signature from the
 * arguments, converts them and invokes the static method. After the steps that can raise a Java
 * exception, the pending one is cleared and its text is carried into the HostError. The references
 * made along the way belong to the caller's frame, so that frame must be open first and must
 * outlive their use.
 */
#include "game/ads/jni/JniCall.h"

#include <vector>

#include "game/ads/Host.h"
#include "game/ads/jni/JavaText.h"

namespace cradle {

namespace {

// The exception's toString(), or its class name when even that fails.
std::string describe(JNIEnv& env, jthrowable error) {
  jclass throwable = env.FindClass("java/lang/Throwable");
  jmethodID toString =
      throwable ? env.GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
  // Either lookup may have failed with a new exception pending; it is cleared here so that
  // describing one error does not leave another behind.
  if (!toString) {
    env.ExceptionClear();
    return "a Java exception";
  }
  auto text = static_cast<jstring>(env.CallObjectMethod(error, toString));
  if (env.ExceptionCheck() || !text) {
    env.ExceptionClear();
    return "a Java exception";
  }
  return gameString(env, text);
}

}  // namespace

JNIEnv& envOf(JavaVM& vm) {
  void* env = nullptr;
  // An environment is valid on its own thread only, so it is asked for here each time; a detached
  // thread is attached first and then yields one as well.
  jint status = vm.GetEnv(&env, JNI_VERSION_1_6);
  if (status == JNI_EDETACHED) status = vm.AttachCurrentThread(&env, nullptr);
  if (status != JNI_OK || !env) throw HostError("this thread cannot reach the Java VM");
  return *static_cast<JNIEnv*>(env);
}

LocalFrame::LocalFrame(JNIEnv& env, jint capacity) : env_(env) {
  // A failed push leaves an exception pending and no frame to pop. Throwing from the constructor
  // keeps the destructor from running, so pushes and pops stay paired.
  if (env_.PushLocalFrame(capacity) != JNI_OK) {
    env_.ExceptionClear();
    throw HostError("the Java VM has no room for local references");
  }
}

LocalFrame::~LocalFrame() {
  // Passing null carries no reference out of the frame: whatever the caller needs later must
  // already be copied or held globally.
  env_.PopLocalFrame(nullptr);
}

void throwIfPending(JNIEnv& env, std::string_view what) {
  if (!env.ExceptionCheck()) return;
  jthrowable error = env.ExceptionOccurred();
  // Clearing comes before describing, because JNI forbids most calls while an exception is
  // pending; the local reference keeps the error object usable.
  env.ExceptionClear();
  std::string text = describe(env, error);
  env.DeleteLocalRef(error);
  throw HostError(std::string(what) + ": " + text);
}

jclass findClass(JNIEnv& env, std::string_view javaName) {
  std::string binaryName(javaName);
  // FindClass wants slashes: "com.kolvane.util.MainActivity" becomes
  // "com/kolvane/util/MainActivity".
  for (char& c : binaryName)
    if (c == '.') c = '/';
  jclass cls = env.FindClass(binaryName.c_str());
  throwIfPending(env, "no host class '" + std::string(javaName) + "'");
  if (!cls) throw HostError("no host class '" + std::string(javaName) + "'");
  return cls;
}

jstring javaString(JNIEnv& env, std::string_view utf8) {
  std::u16string units = toJavaText(utf8);
  jstring text =
      env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  throwIfPending(env, "cannot make a Java string");
  if (!text) throw HostError("cannot make a Java string");
  return text;
}

std::string gameString(JNIEnv& env, jstring text) {
  if (!text) return {};
  const jsize length = env.GetStringLength(text);
  std::u16string units(static_cast<size_t>(length), u'\0');
  // The region is copied into our own buffer, so no Java characters have to be released
  // afterwards.
  env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  if (env.ExceptionCheck()) {
    env.ExceptionClear();
    return {};
  }
  return fromJavaText(units);
}

std::string voidSignature(std::initializer_list<JavaArg> args) {
  std::string signature = "(";
  for (const JavaArg& arg : args)
    signature += std::holds_alternative<int>(arg) ? "I" : "Ljava/lang/String;";
  return signature + ")V";
}

void callStaticVoid(JNIEnv& env, jclass cls, std::string_view className, const char* name,
                    std::initializer_list<JavaArg> args) {
  // The C++ argument types alone choose the Java overload: three ints give "(III)V" and no
  // arguments give "()V".
  const std::string signature = voidSignature(args);
  const std::string what = std::string(className) + "." + name + signature;
  jmethodID method = env.GetStaticMethodID(cls, name, signature.c_str());
  throwIfPending(env, "no host method " + what);
  if (!method) throw HostError("no host method " + what);
  std::vector<jvalue> values;
  values.reserve(args.size());
  for (const JavaArg& arg : args) {
    jvalue value{};
    if (const int* number = std::get_if<int>(&arg))
      value.i = *number;
    else
      value.l = javaString(env, std::get<std::string>(arg));
    values.push_back(value);
  }
  env.CallStaticVoidMethodA(cls, method, values.data());
  throwIfPending(env, "host method " + what + " failed");
}

}  // namespace cradle
