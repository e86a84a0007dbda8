/*
 * Makes one Java object at construction and sends it instance calls until destruction. The agent
 * operations pass their own names to one helper, which reads the activity, finds a void method
 * with a single activity parameter and invokes it on the held object. A constructor that returns
 * has stored a non-null reference, so the helper uses it without checking.
 */
#include "game/ads/jni/JniAgentObject.h"

#include <string>

#include "game/ads/jni/JniCall.h"
#include "game/ads/jni/JniRuntime.h"

namespace cradle {

JniAgentObject::JniAgentObject(std::shared_ptr<const JniRuntime> runtime)
    : runtime_(std::move(runtime)) {
  JNIEnv& env = runtime_->env();
  LocalFrame frame(env);
  jclass cls = findClass(env, kAgentClass);
  jmethodID constructor = env.GetMethodID(cls, "<init>", "()V");
  throwIfPending(env, std::string("no constructor ") + kAgentClass + "()");
  jobject made = env.NewObject(cls, constructor);
  throwIfPending(env, std::string("constructing ") + kAgentClass + " failed");
  // The local reference from NewObject dies with the frame when this constructor ends; a global
  // one survives it and is valid on other threads too.
  object_ = env.NewGlobalRef(made);
  if (!object_) throw HostError(std::string("the Java VM cannot hold a ") + kAgentClass);
}

JniAgentObject::~JniAgentObject() {
  // The HostError that env() can throw must be caught here, since an exception leaving a
  // destructor ends the program.
  try {
    runtime_->env().DeleteGlobalRef(object_);
  } catch (const HostError&) {
    // This thread cannot reach the VM; the reference stays until the VM ends.
  }
}

void JniAgentObject::call(const char* method) {
  const std::string signature = std::string("(") + kActivityType + ")V";
  const std::string what = std::string(kAgentClass) + "." + method + signature;
  JNIEnv& env = runtime_->env();
  LocalFrame frame(env);
  jobject activity = runtime_->currentActivity(env);
  // The id is looked up for each call; the "BackPressed" operation, for example, needs
  // BackPressed(Landroid/app/Activity;)V.
  jmethodID id = env.GetMethodID(env.GetObjectClass(object_), method, signature.c_str());
  throwIfPending(env, "no host method " + what);
  env.CallVoidMethod(object_, id, activity);
  throwIfPending(env, "host method " + what + " failed");
}

void JniAgentObject::CallPackageType() {
  call("CallPackageType");
}
void JniAgentObject::CallChannelID() {
  call("CallChannelID");
}
void JniAgentObject::CallSplashAd() {
  call("CallSplashAd");
}
void JniAgentObject::CallBannerAd() {
  call("CallBannerAd");
}
void JniAgentObject::CallInterstialAd() {
  call("CallInterstialAd");
}
void JniAgentObject::CallVedioRewardAd() {
  call("CallVedioRewardAd");
}
void JniAgentObject::CallFullScreenAd() {
  call("CallFullScreenAd");
}
void JniAgentObject::CallMoreGameSwitch() {
  call("CallMoreGameSwitch");
}
void JniAgentObject::moreGame() {
  call("moreGame");
}
void JniAgentObject::BackPressed() {
  call("BackPressed");
}
void JniAgentObject::ApplicationPause() {
  call("ApplicationPause");
}

}  // namespace cradle
