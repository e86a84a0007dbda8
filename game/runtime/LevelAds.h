#pragma once
// What the in-level interface asks of the ad layers and the movement controller, in one
// place. Every call on a missing single instance is logged and does nothing.

#include <functional>
#include <string>

namespace cradle {

class Component;
class Context;

// Publisher analytics events of the interface (values of ZentrixAdsManager's EEventName).
enum class LevelAdEvent { LevelRevive = 0, LevelBuff = 1, FreeBuff = 2 };

namespace levelads {

// An interstitial through the scheduler's gate, 0.5 s of game time later / at once.
void requestInterstitial(Context& context);
void requestInterstitialNow(Context& context);
// The ad mode; 0 grants rewards without a video.
int adMode(Context& context);
// A rewarded video; `reward` runs only when the video earned it, and only while `owner`
// still exists (`name` identifies the pending reward).
void showRewardedVideo(Component& owner, std::string name, std::function<void()> reward);
bool publisherPresent(Context& context);
void sendPublisherEvent(Context& context, LevelAdEvent event);
// Starts (or restarts) the first-person controller's 20-s speed boost.
void startSpeedBoost(Context& context);

}  // namespace levelads
}  // namespace cradle
