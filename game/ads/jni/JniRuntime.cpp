/*
 * Supplies the thread's JNI environment and the activity currently stored in the player class's
 * static field.
 */
#include "game/ads/jni/JniRuntime.h"

#include "game/ads/Host.h"
#include "game/ads/jni/JniCall.h"

namespace cradle {

JNIEnv& JniRuntime::env() const {
  // Dereferences vm, so it must be set; prepareJniHost builds a runtime only after checking that.
  return envOf(*vm);
}

jobject JniRuntime::currentActivity(JNIEnv& env) const {
  jclass player = findClass(env, playerClass);
  const std::string what = playerClass + "." + kCurrentActivityField;
  jfieldID field = env.GetStaticFieldID(player, kCurrentActivityField, kActivityType);
  throwIfPending(env, "no static field " + what);
  if (!field) throw HostError("no static field " + what);
  jobject activity = env.GetStaticObjectField(player, field);
  throwIfPending(env, "cannot read " + what);
  // A null field raises no Java exception and needs its own test; callers can then use the result
  // unchecked.
  if (!activity) throw HostError("no current activity (" + what + " is null)");
  return activity;
}

}  // namespace cradle
