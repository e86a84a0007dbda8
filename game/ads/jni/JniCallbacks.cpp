#include "game/ads/jni/JniCallbacks.h"

#include <string>

#include "game/ads/jni/HostCallbackInbox.h"
#include "game/ads/jni/JniCall.h"

namespace cradle {

namespace {

void JNICALL sendMessage(JNIEnv* env, jclass, jstring object, jstring op, jstring arg) {
  // Nothing may unwind into the Java frames that called here.
  try {
    HostCallbackInbox::process().push(gameString(*env, object), gameString(*env, op),
                                      gameString(*env, arg));
  } catch (...) {
    // Out of memory: the callback is lost, as it would be in a full inbox.
  }
}

}  // namespace

void registerHostCallbacks(JNIEnv& env, jclass player, std::string_view playerClass) {
  char name[] = "sendMessage";
  char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
  const JNINativeMethod method{name, signature, reinterpret_cast<void*>(&sendMessage)};
  env.RegisterNatives(player, &method, 1);
  throwIfPending(env, std::string(playerClass) + " declares no static native sendMessage" +
                          "(String object, String op, String arg)");
}

}  // namespace cradle
