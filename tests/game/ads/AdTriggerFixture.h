#pragma once
// Trigger scripts on objects built in code next to the ad scheduler and a desktop host, run
// in frames of a quarter second so that game time and real time agree unless the game is
// paused.

#include <string>
#include <vector>

#include "engine/core/Operations.h"
#include "tests/game/ads/AdFixture.h"

namespace cradle::test {

class AdTriggerFixture : public AdFixture {
 protected:
  static constexpr double kDt = 0.25;

  static void set(Component& c, std::string_view field, FieldValue value) {
    ASSERT_TRUE(c.type().field(field)) << field;
    EXPECT_EQ(c.type().field(field)->assign(c, value), "") << field;
  }

  // The scheduler of a domestic build whose host answers `mode` (7: no interstitial interval).
  ADManager* scheduler(int mode = 7) {
    DesktopHostSettings settings;
    settings.adMode = mode;
    useHost(settings);
    return makeScheduler(gnhw::CN);
  }

  // An inactive object carrying T; the caller sets fields and activates it.
  template <class T>
  T* make(const std::string& name, GameObject* parent = nullptr) {
    GameObject* object = ctx.world().createObject(name, parent, false);
    return object->addComponent<T>();
  }

  // Runs the operation as a button or host message would, by its registered name.
  static bool call(Component& c, std::string_view op, std::string_view arg = {}) {
    const OpInfo* info = findOperation(c, op);
    return info && callOperation(c, *info, arg, "button");
  }

  void run(double seconds) { frames(static_cast<int>(seconds / kDt + 0.5), kDt); }

  // The real times (seconds from now) at which `method` reached the host, over `seconds`.
  std::vector<double> callTimes(std::string_view method, double seconds) {
    std::vector<double> times;
    const double start = ctx->clock().realTime();
    size_t seen = hostCalls(method).size();
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i) {
      frames(1, kDt);
      for (size_t now = hostCalls(method).size(); seen < now; ++seen)
        times.push_back(ctx->clock().realTime() - start);
    }
    return times;
  }
};

}  // namespace cradle::test
