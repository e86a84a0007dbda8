/*
 * Reaches Java through whichever activity the player class holds at that moment: the query goes to
 * the object itself, the event to a static method of its class, and a Java failure in either
 * surfaces as HostError.
 */
#include "game/ads/jni/JniActivity.h"

#include "game/ads/jni/JniCall.h"
#include "game/ads/jni/JniRuntime.h"

namespace cradle {

JniActivity::JniActivity(std::shared_ptr<const JniRuntime> runtime)
    : runtime_(std::move(runtime)) {}

int JniActivity::getGGtype() {
  JNIEnv& env = runtime_->env();
  LocalFrame frame(env);
  jobject activity = runtime_->currentActivity(env);
  jclass cls = env.GetObjectClass(activity);
  jmethodID method = env.GetMethodID(cls, "getGGtype", "()I");
  throwIfPending(env, "no host method getGGtype()I on the current activity");
  // The lookup must be checked before this call, because a missing method leaves a null id and a
  // pending exception.
  jint mode = env.CallIntMethod(activity, method);
  throwIfPending(env, "host method getGGtype()I failed");
  return mode;
}

void JniActivity::UmentCollectionEvent(const std::string& eventName, const std::string& key) {
  JNIEnv& env = runtime_->env();
  LocalFrame frame(env);
  jobject activity = runtime_->currentActivity(env);
  callStaticVoid(env, env.GetObjectClass(activity), "the current activity's class",
                 "UmentCollectionEvent", {eventName, key});
}

}  // namespace cradle
