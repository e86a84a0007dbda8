#pragma once
// Choosing the Java host (`--host binding=jni`), without JNI in the interface: builds
// without jni.h keep this one and report that the binding is missing.

#include <string>

#include "game/ads/HostSettings.h"

namespace cradle {

class Context;

// Starts (or reuses) the process's Java VM with the class path, registers the callback
// entry on the player class and installs the Java host; returns an error line, or empty.
std::string prepareJniHost(Context& context, const JniHostSettings& settings);

}  // namespace cradle
