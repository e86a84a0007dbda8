/*
 * Plays the phone's part on a desktop: host methods go through record, which may refuse them, and
 * those a phone would report back on then go through answer. Answers without delay are posted at
 * once; the others wait in pending_ until betweenFrames has counted them down. Because record
 * comes first and throws for a method set as missing, such a call leaves neither a trace event nor
 * an answer. The object is its own host class and activity, while agent objects are separate and
 * work through its settings, record and answer.
 */
#include "game/ads/DesktopHost.h"

#include <algorithm>

#include "engine/context/Context.h"
#include "engine/core/MessageQueue.h"
#include "game/ads/jni/JniHostSetup.h"

namespace cradle {

namespace {

// The agent objects of a phone are separate Java objects; here each one records through
// the host that made it.
class DesktopAgentObject final : public HostAgentObject {
 public:
  // Holds a plain reference, so the host must outlive every agent object it makes.
  explicit DesktopAgentObject(DesktopHost& host) : host_(host) {}

  void CallPackageType() override {
    host_.record("CallPackageType");
    host_.answer(0, host_.settings().publisherObject, hostcb::kCallBackPackageType,
                 host_.settings().packageType);
  }
  void CallChannelID() override {
    host_.record("CallChannelID");
    host_.answer(0, host_.settings().publisherObject, hostcb::kCallBackChannelID,
                 host_.settings().channel);
  }
  void CallSplashAd() override { host_.record("CallSplashAd"); }
  void CallBannerAd() override { host_.record("CallBannerAd"); }
  void CallInterstialAd() override { host_.record("CallInterstialAd"); }
  void CallVedioRewardAd() override {
    host_.record("CallVedioRewardAd");
    const DesktopHostSettings& s = host_.settings();
    // The outcome decides the receiver as well as the message: a completed video goes to the
    // publisher object with an empty argument, the others to the mobile controller object with
    // "fail" or "close".
    if (s.video == VideoOutcome::Complete)
      host_.answer(s.videoDelay, s.publisherObject, hostcb::kCallBackVideoRewardAd);
    else
      host_.answer(s.videoDelay, hostcb::kMobileControllerObject,
                   hostcb::kCallBackVedioRewardAdCode,
                   s.video == VideoOutcome::Fail ? "fail" : "close");
  }
  void CallFullScreenAd() override { host_.record("CallFullScreenAd"); }
  void CallMoreGameSwitch() override { host_.record("CallMoreGameSwitch"); }
  void moreGame() override { host_.record("moreGame"); }
  void BackPressed() override { host_.record("BackPressed"); }
  void ApplicationPause() override { host_.record("ApplicationPause"); }

 private:
  DesktopHost& host_;
};

}  // namespace

DesktopHost::DesktopHost(Context& context, DesktopHostSettings settings)
    : context_(context), settings_(std::move(settings)) {}

// One class name is known, the one in the settings; any other fails here, before a method can be
// called.
HostClass& DesktopHost::findClass(const std::string& className) {
  if (className != settings_.hostClass) throw HostError("no host class '" + className + "'");
  return *this;
}

HostActivity& DesktopHost::currentActivity() {
  return *this;
}

std::shared_ptr<HostAgentObject> DesktopHost::newAgentObject() {
  return std::make_shared<DesktopAgentObject>(*this);
}

void DesktopHost::record(std::string_view method, std::vector<std::string> args) {
  // The check precedes the trace, so the trace lists just the calls that the host accepted.
  if (settings_.missing.count(std::string(method)))
    throw HostError("host has no method '" + std::string(method) + "'");
  if (context_.trace().on())
    context_.trace().emit("host", {{"method", std::string(method)}, {"args", std::move(args)}});
}

void DesktopHost::answer(double delay, std::string object, std::string op, std::string arg) {
  // A zero or negative delay skips pending_, so pendingAnswers() does not count such an answer.
  if (delay <= 0) {
    context_.messages().post(std::move(object), std::move(op), std::move(arg));
    return;
  }
  pending_.push_back({delay, std::move(object), std::move(op), std::move(arg)});
}

void DesktopHost::betweenFrames(Context& context) {
  const double realDt = context.clock().realDeltaTime();
  // A sum of frame times may fall a hair short of the delay it should reach.
  constexpr double kSlack = 1e-9;
  // Due answers are copied out and erased before any is posted, so pending_ is already settled
  // when post runs.
  std::vector<Pending> due;
  for (Pending& p : pending_) {
    // With a delay of 0.5 and frames of 0.2, the remainder goes 0.3, 0.1, -0.1, and the answer is
    // posted in the third frame.
    p.remaining -= realDt;
    if (p.remaining <= kSlack) due.push_back(p);
  }
  // Must use the same limit as the loop above: a smaller one would leave posted answers behind to
  // be posted again, a larger one would drop answers that were never posted.
  std::erase_if(pending_, [](const Pending& p) { return p.remaining <= kSlack; });
  // Answers due in the same frame go out in the order they were asked for, not by delay: with 0.02
  // asked before 0.01, a frame of 0.03 posts the 0.02 one first.
  for (Pending& p : due)
    context_.messages().post(std::move(p.object), std::move(p.op), std::move(p.arg));
}

void DesktopHost::showBanner() {
  record("showBanner");
}
void DesktopHost::hideBanner() {
  record("hideBanner");
}
void DesktopHost::showInsert() {
  record("showInsert");
}
void DesktopHost::showInsertIdIndex(int id) {
  record("showInsertIdIndex", {std::to_string(id)});
}
void DesktopHost::showInsertId(const std::string& id) {
  record("showInsertId", {id});
}
void DesktopHost::showInsertSzie(int size) {
  record("showInsertSzie", {std::to_string(size)});
}
void DesktopHost::FullScreenVideo() {
  record("FullScreenVideo");
}

void DesktopHost::showVideo() {
  record("showVideo");
  // A failed video never reports onVideoShow; its one message is the failure, after the delay.
  if (settings_.video == VideoOutcome::Fail) {
    answer(settings_.videoDelay, hostcb::kAdManagerObject, hostcb::kOnVideoFailed);
    return;
  }
  // Posted before the outcome is scheduled, so onVideoShow enters the queue first even when
  // videoDelay is 0.
  answer(0, hostcb::kAdManagerObject, hostcb::kOnVideoShow);
  answer(
      settings_.videoDelay, hostcb::kAdManagerObject,
      settings_.video == VideoOutcome::Complete ? hostcb::kOnVideoComplete : hostcb::kOnVideoClose);
}

void DesktopHost::showNative(int x, int y, int size) {
  record("showNative", {std::to_string(x), std::to_string(y), std::to_string(size)});
}
void DesktopHost::hideNative() {
  record("hideNative");
}
void DesktopHost::showNativeImage_self() {
  record("showNativeImage_self");
  answer(0, hostcb::kAdManagerObject, hostcb::kOnRetrurnBtnStr, settings_.nativeAnswer);
}
void DesktopHost::showNativeImage_selfId(const std::string& id, const std::string& adstr,
                                         const std::string& btnstr, int index) {
  record("showNativeImage_selfId", {id, adstr, btnstr, std::to_string(index)});
  // The arguments are traced but do not affect the answer, which is the same setting that
  // showNativeImage_self sends.
  answer(0, hostcb::kAdManagerObject, hostcb::kOnRetrurnBtnStr, settings_.nativeAnswer);
}
void DesktopHost::nativeImageBtnClicked_self() {
  record("nativeImageBtnClicked_self");
}
void DesktopHost::onEvent(const std::string& str) {
  record("onEvent", {str});
}
void DesktopHost::yszc() {
  record("yszc");
}
void DesktopHost::more() {
  record("more");
}
void DesktopHost::slts(int age, const std::string& content) {
  record("slts", {std::to_string(age), content});
}
void DesktopHost::haoping() {
  record("haoping");
}
void DesktopHost::androidToast(const std::string& str) {
  record("androidToast", {str});
}
void DesktopHost::enterVivoGameCenter() {
  record("enterVivoGameCenter");
  // Without success nothing is posted, so a caller waiting for the callback hears nothing.
  if (settings_.gameCenterSucceeds)
    answer(0, hostcb::kAdManagerObject, hostcb::kEnterVivoGameCenterSucccess);
}
void DesktopHost::exitGame() {
  record("exitGame");
}

// The mode comes back as the return value, not as a message, so the caller has it at once.
int DesktopHost::getGGtype() {
  record("getGGtype");
  return settings_.adMode;
}

void DesktopHost::UmentCollectionEvent(const std::string& eventName, const std::string& key) {
  record("UmentCollectionEvent", {eventName, key});
}

std::string prepareDesktopHost(Context& context, const HostSettingList& settings) {
  HostSettingsResult parsed = parseHostSettings(settings);
  // Settings that do not parse leave the installed host, if there is one, in place.
  if (!parsed.ok()) return parsed.error;
  // The Java binding uses its own part of the parsed settings, and its result is returned as this
  // function's error line.
  if (parsed.binding == HostBinding::Jni) return prepareJniHost(context, parsed.jni);
  installHost(context, std::make_shared<DesktopHost>(context, std::move(parsed.settings)));
  return {};
}

}  // namespace cradle
