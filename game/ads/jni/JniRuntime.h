#pragma once
// What every part of the Java host shares: the process's Java VM and the player class whose
// static field "currentActivity" holds the host activity. The activity is read afresh for
// every call, since the host may replace it (a recreated activity).

#include <jni.h>

#include <string>

namespace cradle {

// The Java type of the activity: the field's type and the agents' parameter type.
inline constexpr const char* kActivityType = "Landroid/app/Activity;";
inline constexpr const char* kCurrentActivityField = "currentActivity";

struct JniRuntime {
  JavaVM* vm = nullptr;
  std::string playerClass;

  JNIEnv& env() const;
  // A local reference in the caller's LocalFrame; throws HostError when the player class
  // or its field is missing, or no activity is set.
  jobject currentActivity(JNIEnv& env) const;
};

}  // namespace cradle
