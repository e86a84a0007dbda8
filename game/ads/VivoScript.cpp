/*
 * Runs a once-a-day entry to the game centre, using a stored day of the month to decide whether
 * the entry button shows. A tap opens the layer, a second button asks the host to enter, and the
 * host's report hides both buttons, shows the toast and stores the day. Nothing is stored until
 * that report arrives.
 */
#include "game/ads/VivoScript.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "game/ads/ADManager.h"
#include "game/core/PrefKeys.h"

namespace cradle {

namespace {
void setActive(const ObjectRef& object, bool active) {
  if (GameObject* o = object.get()) o->setActive(active);
}
}  // namespace

const ComponentType& VivoScript::staticType() {
  using Self = VivoScript;
  static const ComponentType type = describe<VivoScript>("VivoScript")
                                        .field("gamecenterLayer", &Self::gamecenterLayer_)
                                        .field("btn1", &Self::btn1_)
                                        .field("btn2", &Self::btn2_)
                                        .op("clickbtn", &Self::clickbtn)
                                        .op("open", &Self::open)
                                        .op("onGameCenterEntered", &Self::onGameCenterEntered)
                                        .build();
  return type;
}

void VivoScript::onStart() {
  const int today = context().app().dayOfMonth();
  // The default 0 is no calendar day, so the button shows before an entry has been recorded.
  const int recorded = context().prefs().getInt(prefkey::kVivoGameCenterDay, 0);
  context().log().info("=======recourdday:" + std::to_string(recorded));
  setActive(btn1_, today != recorded);
}

void VivoScript::clickbtn() {
  setActive(gamecenterLayer_, true);
}

void VivoScript::open() {
  // The action names its operation by text, which must match the name registered in staticType.
  if (ADManager* ads = ADManager::reach(context(), "enterVivoGameCenter"))
    ads->enterVivoGameCenter(AdAction(*this, "onGameCenterEntered"));
}

void VivoScript::onGameCenterEntered() {
  context().log().info(" == enter==");
  setActive(btn1_, false);
  setActive(btn2_, false);
  if (ADManager* ads = ADManager::reach(context(), "androidToast"))
    ads->androidToast("恭喜获得奖励");
  context().prefs().setInt(prefkey::kVivoGameCenterDay, context().app().dayOfMonth());
}

}  // namespace cradle
