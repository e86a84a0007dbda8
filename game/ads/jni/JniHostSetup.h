#pragma once
// Choosing the Java host (`--host binding=jni`), without JNI in the interface: builds
// without jni.h keep these two and report that the binding is missing.

#include <string>

#include "game/ads/HostSettings.h"

namespace cradle {

class Context;

// Starts (or reuses) the process's Java VM with the class path, registers the callback
// entry on the player class and installs the Java host; returns an error line, or empty.
std::string prepareJniHost(Context& context, const JniHostSettings& settings);

// Main thread, between frames: hands the callbacks that Java sent since the last call to
// the message queue, which delivers them in the next frame. Does nothing without a Java host.
void deliverJniCallbacks(Context& context);

}  // namespace cradle
