#pragma once
// An ad layer built in code: a desktop host with chosen settings, the scheduler object
// "ADManager" with its market set, and frames that let the host's timers run between them
// as the runner does.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/context/Context.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "game/ads/ADManager.h"
#include "game/ads/DesktopHost.h"
#include "tests/support/TestContext.h"

namespace cradle::test {

class AdFixture : public ::testing::Test {
 protected:
  TestContext ctx;
  std::shared_ptr<DesktopHost> host;

  void useHost(DesktopHostSettings settings = {}) {
    host = std::make_shared<DesktopHost>(*ctx, std::move(settings));
    installHost(*ctx, host);
  }

  static void setInt(Component& c, std::string_view field, long long value) {
    ASSERT_TRUE(c.type().field(field)) << field;
    EXPECT_EQ(c.type().field(field)->assign(c, FieldValue{value}), "");
  }

  // The scheduler object as a scene would hold it; created (and asking the host for the ad
  // mode) when activated.
  ADManager* makeScheduler(gnhw market = gnhw::CN) {
    GameObject* object = ctx.world().createObject("ADManager", nullptr, false);
    auto* ads = object->addComponent<ADManager>();
    setInt(*ads, "Locale_area", static_cast<int>(market));
    object->setActive(true);
    return ads;
  }

  // Frames of dt real seconds; the host's timers run after each, as in the runner.
  void frames(int n, double dt = 0.5) {
    for (int i = 0; i < n; ++i) {
      ctx.frames(1, dt);
      if (host) host->betweenFrames(*ctx);
    }
  }

  std::vector<std::string> hostCalls(std::string_view method) const {
    std::vector<std::string> out;
    std::string prefix = "host method=" + std::string(method) + " ";
    for (const auto& line : ctx.trace.linesOf("host"))
      if (line.starts_with(prefix)) out.push_back(line);
    return out;
  }

  std::vector<std::string> toasts() const {
    std::vector<std::string> out;
    constexpr std::string_view prefix = "host method=androidToast args=[";
    for (const auto& line : hostCalls("androidToast"))
      out.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
    return out;
  }

  bool logged(std::string_view text) const {
    return std::any_of(ctx.logLines.begin(), ctx.logLines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

}  // namespace cradle::test
