/*
 * Counts pampers down on two levels and ends the level when the count runs out. onTriggerEnter
 * reads the stored level to choose the diaper_ or trash_ counter, and swallow hides the pamper,
 * shows the particles and reports whether that counter has just run out. Only that one report
 * schedules completPanel, which passes the ending on to UIManage.
 */
#include "game/props/pipe.h"

#include <string>

#include "engine/context/Context.h"
#include "engine/physics/Collider.h"
#include "game/core/PrefKeys.h"
#include "game/core/Tags.h"
#include "game/props/HandRefill.h"
#include "game/runtime/UIManage.h"

namespace cradle {

namespace {

constexpr int kDiaperLevel = 13;
constexpr int kTrashLevel = 17;
constexpr int kPerPamper = 2;
constexpr double kCompletionDelay = 1;

}  // namespace

const ComponentType& pipe::staticType() {
  static const ComponentType type = describe<pipe>("pipe")
                                        .field("diaper", &pipe::diaper_)
                                        .field("trash", &pipe::trash_)
                                        .field("particles", &pipe::particles_)
                                        .op("completPanel", &pipe::completPanel)
                                        .build();
  return type;
}

void pipe::onTriggerEnter(Collider& other) {
  const int level = context().prefs().getInt(prefkey::kLevel);
  GameObject& entered = other.object();
  if (level == kDiaperLevel && entered.compareTag(tag::kPamper)) {
    // From the default 20 the tenth pamper takes the count from 2 to 0 and returns true; an
    // eleventh starts at 0 and returns false, so no second ending is scheduled.
    if (swallow(entered, diaper_)) invoke("completPanel", kCompletionDelay);
  }
  if (level == kTrashLevel) {
    context().log().info("Level NUMBER" + std::to_string(level));
    // The tag test must come first: swallow deactivates whatever it is given, and the short
    // circuit keeps other objects out of it. The default 218 takes 109 pampers.
    if (entered.compareTag(tag::kPamper) && swallow(entered, trash_)) {
      context().log().info("Trash removed is equal to Zero!!!0");
      invoke("completPanel", kCompletionDelay);
    }
  }
}

bool pipe::swallow(GameObject& pamper, int& count) {
  pamper.setActive(false);
  context().log().info("Pampers removed!!!");
  props::setShown(particles_.get(), true);
  const int before = count;
  // count is a reference to the member the caller chose, so the new value lasts until the next
  // pamper.
  count -= kPerPamper;
  context().log().info(std::to_string(before - 1));
  // Crossing zero rather than landing on it, so an odd starting count still ends the level
  // and a drain already past zero never ends it twice.
  return before > 0 && count <= 0;
}

void pipe::completPanel() {
  if (UIManage* ui = UIManage::instance(context()))
    ui->CompleteWait();
  else
    context().log().error("pipe on '" + object().path() + "': there is no UIManage");
}

}  // namespace cradle
