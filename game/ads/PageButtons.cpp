/*
 * Button components that forward taps to the ad manager and decide at start whether their button
 * stays visible. Each tap goes through one of the two helper functions, which look the manager up
 * anew and do nothing when there is none. The two components with onStart take their visibility
 * from the manager's market and offer flags, read once.
 */
#include "game/ads/PageButtons.h"

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "game/ads/ADManager.h"

namespace cradle {

namespace {
void openPrivacyPolicy(Context& context) {
  if (ADManager* ads = ADManager::reach(context, "yizc")) ads->yizc();
}
void openMoreGames(Context& context) {
  if (ADManager* ads = ADManager::reach(context, "more")) ads->more();
}
}  // namespace

const ComponentType& yizc::staticType() {
  static const ComponentType type =
      describe<yizc>("yizc").op("yizcBtn", &yizc::yizcBtn).op("moreBtn", &yizc::moreBtn).build();
  return type;
}

void yizc::yizcBtn() {
  openPrivacyPolicy(context());
}

void yizc::moreBtn() {
  openMoreGames(context());
}

const ComponentType& MoreScript::staticType() {
  static const ComponentType type =
      describe<MoreScript>("MoreScript").op("clickMore", &MoreScript::clickMore).build();
  return type;
}

void MoreScript::onStart() {
  // Without an ad manager the object keeps the active state it has, because the flags are only
  // consulted once a manager is found.
  const ADManager* ads = ADManager::reach(context(), "isGuoNei");
  if (ads && (!ads->isGuoNei() || !ads->hasMore() || ads->isApplication()))
    object().setActive(false);
}

void MoreScript::clickMore() {
  openMoreGames(context());
}

const ComponentType& YszcScripte::staticType() {
  static const ComponentType type =
      describe<YszcScripte>("YszcScripte").op("clickMore", &YszcScripte::clickMore).build();
  return type;
}

void YszcScripte::onStart() {
  const ADManager* ads = ADManager::reach(context(), "isGuoNei");
  if (ads && !ads->isGuoNei()) object().setActive(false);
}

void YszcScripte::clickMore() {
  openPrivacyPolicy(context());
}

}  // namespace cradle
