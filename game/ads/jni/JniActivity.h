#pragma once
// The current host activity in Java: its ad-mode query, and the analytics static method of
// its class. The activity is read from the player class for every call.

#include <memory>
#include <string>

#include "game/ads/Host.h"

namespace cradle {

struct JniRuntime;

class JniActivity final : public HostActivity {
 public:
  explicit JniActivity(std::shared_ptr<const JniRuntime> runtime);

  int getGGtype() override;
  void UmentCollectionEvent(const std::string& eventName, const std::string& key) override;

 private:
  std::shared_ptr<const JniRuntime> runtime_;
};

}  // namespace cradle
