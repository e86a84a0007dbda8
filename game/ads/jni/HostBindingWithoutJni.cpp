// Built instead of the Java host where jni.h was not found at configure time.

#include "game/ads/jni/JniHostSetup.h"

namespace cradle {

std::string prepareJniHost(Context&, const JniHostSettings&) {
  return "--host binding=jni: this build has no Java host (jni.h was not found when it was "
         "configured; install a JDK and configure again)";
}

}  // namespace cradle
