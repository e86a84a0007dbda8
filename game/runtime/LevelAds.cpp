/*
 * Gives the level interface one way to ads, publisher events and the speed boost. The functions
 * keep no state: each looks up its manager through the context when called and, if there is none,
 * skips the request or returns a plain default.
 */
#include "game/runtime/LevelAds.h"

#include <utility>

#include "engine/context/Context.h"
#include "game/ads/ADManager.h"
#include "game/ads/ZentrixAdsManager.h"
#include "game/character/RigidbodyFirstPersonController.h"

namespace cradle::levelads {

namespace {
// The publisher's analytics key for every event of the interface.
constexpr const char* kEventKey = " ";
}  // namespace

void requestInterstitial(Context& context) {
  if (ADManager* ads = ADManager::reach(context, "showInsert")) ads->showInsert();
}

void requestInterstitialNow(Context& context) {
  if (ADManager* ads = ADManager::reach(context, "showInsertB")) ads->showInsertB();
}

int adMode(Context& context) {
  ADManager* ads = ADManager::reach(context, "getGGType");
  return ads ? ads->getGGType() : 0;
}

// The reward is moved into the action tied to `owner`; without an ADManager it is dropped
// uncalled.
void showRewardedVideo(Component& owner, std::string name, std::function<void()> reward) {
  if (ADManager* ads = ADManager::reach(owner.context(), "showVideo"))
    ads->showVideo(AdAction(owner, std::move(name), std::move(reward)), AdAction());
}

bool publisherPresent(Context& context) {
  return ZentrixAdsManager::instance(context) != nullptr;
}

void sendPublisherEvent(Context& context, LevelAdEvent event) {
  // The cast keeps the number as it is, so LevelAdEvent's values must match those of EEventName.
  if (ZentrixAdsManager* publisher = ZentrixAdsManager::reach(context, "onEvent"))
    publisher->onEvent(static_cast<EEventName>(event), kEventKey);
}

void startSpeedBoost(Context& context) {
  if (auto* mover = RigidbodyFirstPersonController::instance(context))
    mover->startSpeedBoost();
  else
    context.log().warning("no RigidbodyFirstPersonController for the speed boost");
}

}  // namespace cradle::levelads
