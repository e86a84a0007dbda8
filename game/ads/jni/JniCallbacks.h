#pragma once
// The way back from Java: the player class declares
//   static native void sendMessage(String object, String op, String arg);
// and the game registers its implementation, which leaves each call in the process's
// HostCallbackInbox for the main thread. It may be called from any Java thread.

#include <jni.h>

#include <string_view>

namespace cradle {

// Throws HostError when the player class does not declare that native method.
void registerHostCallbacks(JNIEnv& env, jclass player, std::string_view playerClass);

}  // namespace cradle
