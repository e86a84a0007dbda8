/*
 * Joins the Java side to the game's host interface. Setup runs in a fixed order: obtain the VM,
 * register the native callback on the player class, empty the inbox, then install the host. After
 * that, class wrappers, the activity and new agents all work through one shared runtime, while
 * callbacks wait in the process inbox until the host hands them over between frames.
 */
#include "game/ads/jni/JniHost.h"

#include "engine/context/Context.h"
#include "engine/core/MessageQueue.h"
#include "game/ads/jni/HostCallbackInbox.h"
#include "game/ads/jni/JniAgentObject.h"
#include "game/ads/jni/JniCall.h"
#include "game/ads/jni/JniCallbacks.h"
#include "game/ads/jni/JniHostClass.h"
#include "game/ads/jni/JniHostSetup.h"
#include "game/ads/jni/JniJavaVm.h"
#include "game/ads/jni/JniRuntime.h"

namespace cradle {

// The runtime is copied rather than moved into the first member because the activity member still
// needs it.
JniHost::JniHost(std::shared_ptr<const JniRuntime> runtime, std::string publisherObject)
    : runtime_(runtime), publisherObject_(std::move(publisherObject)), activity_(runtime) {}

// Defined here, where JniHostClass is complete, as destroying the map's unique_ptr values
// requires.
JniHost::~JniHost() = default;

HostClass& JniHost::findClass(const std::string& className) {
  {
    JNIEnv& env = runtime_->env();
    LocalFrame frame(env);
    // The Java class is looked up even when a wrapper exists, and a missing class throws before
    // the map is touched. The qualified name is needed because this method hides the free
    // function.
    cradle::findClass(env, className);
  }
  auto found = classes_.find(className);
  if (found == classes_.end())
    found = classes_.emplace(className, std::make_unique<JniHostClass>(runtime_, className)).first;
  // The wrapper is owned through a pointer, so this reference stays valid while further names are
  // added.
  return *found->second;
}

HostActivity& JniHost::currentActivity() {
  return activity_;
}

std::shared_ptr<HostAgentObject> JniHost::newAgentObject() {
  return std::make_shared<JniAgentObject>(runtime_);
}

std::string prepareJniHost(Context& context, const JniHostSettings& settings) {
  JavaVmResult vm = processJavaVm({settings.jvmLibrary, settings.classPath, {}});
  if (!vm.vm) return "--host binding=jni: " + vm.error;
  auto runtime = std::make_shared<JniRuntime>(JniRuntime{vm.vm, settings.playerClass});
  try {
    JNIEnv& env = runtime->env();
    LocalFrame frame(env);
    registerHostCallbacks(env, findClass(env, settings.playerClass), settings.playerClass);
  } catch (const HostError& e) {
    return "--host binding=jni: " + std::string(e.what()) + " (class path '" + settings.classPath +
           "')";
  }
  // Callbacks queued before this point are dropped, so the new host starts with an empty inbox.
  HostCallbackInbox::process().clear();
  installHost(context, std::make_shared<JniHost>(std::move(runtime), settings.publisherObject));
  return {};
}

void JniHost::betweenFrames(Context& context) {
  HostCallbackInbox::process().deliver(context.messages(), context.log(), publisherObject_);
}

}  // namespace cradle
