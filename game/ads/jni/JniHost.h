#pragma once
// The host contract bound to Java classes through JNI: the scheduler's host class by name,
// the current activity of the player class, and a new publisher agent object per agent call.
// Every failure on the Java side ends the one game operation that made the call (HostError).

#include <map>
#include <memory>
#include <string>

#include "game/ads/Host.h"
#include "game/ads/jni/JniActivity.h"

namespace cradle {

struct JniRuntime;
class JniHostClass;

class JniHost final : public Host {
 public:
  JniHost(std::shared_ptr<const JniRuntime> runtime, std::string publisherObject);
  ~JniHost() override;

  // Throws HostError when the Java side has no class of that name.
  HostClass& findClass(const std::string& className) override;
  HostActivity& currentActivity() override;
  std::shared_ptr<HostAgentObject> newAgentObject() override;
  // Hands the callbacks that Java sent since the last call to the message queue, which
  // delivers them in the next frame.
  void betweenFrames(Context& context) override;

  // The object whose publisher callbacks the host may send.
  const std::string& publisherObject() const { return publisherObject_; }

 private:
  std::shared_ptr<const JniRuntime> runtime_;
  std::string publisherObject_;
  JniActivity activity_;
  std::map<std::string, std::unique_ptr<JniHostClass>, std::less<>> classes_;
};

}  // namespace cradle
