/*
 * Turns requests from gameplay into calls on the host's class and routes the host's answers back.
 * A request for an ad is first checked against the ad mode, and most interstitials also against a
 * minimum interval; callHost() then finds the host class and makes the call. Answers arrive later
 * through the on... operations, which run whichever action or callback object the latest request
 * stored. Meanwhile update() counts real time for the interval, the banner refresh and the delayed
 * actions. One registered instance per context does this work, and it outlives scene changes.
 */
#include "game/ads/ADManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <sstream>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "game/ads/Host.h"

namespace cradle {

namespace {

// Context-wide slot for the registered scheduler: onCreate() fills it and instance() reads it.
struct ADManagerInstance {
  Ref<ADManager> instance;
};

constexpr std::string_view kModeOffBanner = "==ggtype=0=";
constexpr std::string_view kModeOff = "==ggtype == 0==";

// The scene children looked up at start; only the logo and the banner placeholder are used.
constexpr std::string_view kLogoPath = "Canvas_AD/Image";
constexpr std::string_view kPlaceholderRoot = "Canvas_AD/ADTest/";
constexpr std::array<std::string_view, 7> kPlaceholders = {
    "native",    "nativeImg",   "InsertTest",      "bannerTest",
    "videoTest", "InsertVideo", "gameCenterDialog"};

// Stream formatting keeps log text short: 12.5 gives "12.5", where std::to_string would give
// "12.500000".
std::string decimal(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// Operation names are used as strings, for example by invoke("logo") and invoke("showInsertB"), so
// renaming one here means changing those calls too. Methods that take an action or a callback
// object, such as showVideo, are not listed and are called from C++. The cast on showBanner
// selects the overload without arguments.
const ComponentType& ADManager::staticType() {
  using Self = ADManager;
  static const ComponentType type =
      describe<ADManager>("ADManager")
          .field("calssl", &Self::calssl_)
          .field("Locale_area", &Self::Locale_area_)
          .field("ggtype", &Self::ggtype_)
          .field("insertTimeLimit", &Self::insertTimeLimit_)
          .field("bannertimejg", &Self::bannertimejg_)
          .field("hasMore", &Self::hasMore_)
          .field("isApplication", &Self::isApplication_)
          .field("startAdtime", &Self::startAdtime_)
          .op("showBanner", static_cast<void (Self::*)()>(&Self::showBanner))
          .op("hideBanner", &Self::hideBanner)
          .op("showInsert", &Self::showInsert)
          .op("showInsert1", &Self::showInsert1)
          .op("showInsertB", &Self::showInsertB)
          .op("showInsertB1", &Self::showInsertB1)
          .op("showInsertIdIndex", &Self::showInsertIdIndex)
          .op("showInsertId", &Self::showInsertId)
          .op("showInsertCloseSize", &Self::showInsertCloseSize)
          .op("showFullScreenVideo", &Self::showFullScreenVideo)
          .op("hideNative", &Self::hideNative)
          .op("nativeImageBtnClicked", &Self::nativeImageBtnClicked)
          .op("onEvent", &Self::onEvent)
          .op("yizc", &Self::yizc)
          .op("more", &Self::more)
          .op("haoping", &Self::haoping)
          .op("androidToast", &Self::androidToast)
          .op("exitGame", &Self::exitGame)
          .op("getGGType", &Self::getGGType)
          .op("logo", &Self::logo)
          .op("onVideoComplete", &Self::onVideoComplete)
          .op("onVideoFailed", &Self::onVideoFailed)
          .op("onVideoClose", &Self::onVideoClose)
          .op("onVideoShow", &Self::onVideoShow)
          .op("onBannerClose", &Self::onBannerClose)
          .op("onRetrurnBtnStr", &Self::onRetrurnBtnStr)
          .op("enterVivoGameCenterSucccess", &Self::enterVivoGameCenterSucccess)
          .op("zorvelExitGame", &Self::zorvelExitGame)
          .build();
  return type;
}

ADManager* ADManager::instance(Context& context) {
  return context.global<ADManagerInstance>().instance.get();
}

// May return nullptr after logging, so callers must test the result, as ADGGType::iv() does.
ADManager* ADManager::reach(Context& context, std::string_view operation) {
  ADManager* found = instance(context);
  if (!found)
    context.log().warning("ADManager." + std::string(operation) + ": no ad scheduler; ignored");
  return found;
}

void ADManager::onCreate() {
  context().log().info("===awake==");
  auto& slot = context().global<ADManagerInstance>();
  // A second scheduler, for instance from a scene loaded again, removes its whole object. It
  // returns before registered_ is set, so its onStart() and update() do nothing if they still run.
  if (slot.instance && slot.instance.get() != this) {
    world().destroy(object());
    return;
  }
  slot.instance = this;
  registered_ = true;
  world().markPersistent(object());
  // Must come before getGGType(), which reads isGuoNei_ to decide whether to override the host's
  // mode.
  isGuoNei_ = Locale_area_ != static_cast<int>(gnhw::EN);
  getGGType();
}

void ADManager::onStart() {
  if (!registered_) return;
  Log& log = context().log();
  log.info("===Start==");
  // Modes 1, 2 and 3 give 60, 20 and 1 seconds between interstitials; other modes keep the scene's
  // value. The range test also keeps the array index valid. The limit is set only here, so a later
  // getGGType() does not change it.
  if (ggtype_ >= 1 && ggtype_ <= 3) insertTimeLimit_ = std::array{60, 20, 1}[ggtype_ - 1];

  logoimg_ = object().find(kLogoPath);
  if (!logoimg_) log.warning("ADManager: no '" + std::string(kLogoPath) + "' under its object");
  for (std::string_view name : kPlaceholders) {
    if (!object().find(std::string(kPlaceholderRoot) + std::string(name)))
      log.warning("ADManager: no '" + std::string(kPlaceholderRoot) + std::string(name) +
                  "' under its object");
  }
  banerobj_ = object().find(std::string(kPlaceholderRoot) + "bannerTest");
  // Sets y to half the banner's height and keeps x: a height of 100 gives y = 50.
  if (GameObject* banner = banerobj_.get()) {
    if (auto* rect = banner->getComponent<UiRect>())
      rect->setPosition({rect->position().x, rect->size().y / 2});
  }

  // A domestic build shows the logo and hides it after 2.5 seconds; an international one hides it
  // at once. With isApplication_ set, the logo is left as the scene has it.
  if (!isApplication_) {
    if (GameObject* logoObject = logoimg_.get()) {
      logoObject->setActive(isGuoNei_);
      if (isGuoNei_) invoke("logo", 2.5);
    }
  }
  // The first banner is requested now, without waiting for the refresh interval to pass.
  showBanner();
}

void ADManager::update() {
  if (!registered_) return;
  // Real time is used, so these timers do not depend on the game clock that invoke() delays
  // follow.
  const float dt = static_cast<float>(context().clock().realDeltaTime());
  if (insertTimeCount_ > 0) insertTimeCount_ -= dt;
  // The count restarts from zero and drops any excess: with a limit of 15, reaching 15.02 loses
  // the 0.02. It also runs with ads off, when showBanner() merely logs its refusal.
  bjgcount_ += dt;
  if (bjgcount_ >= bannertimejg_) {
    bjgcount_ = 0;
    showBanner();
  }
  runTimeOuts(dt);
}

// Entries are counted down through a snapshot of the table while the index stays below the
// table's current size, so after a removal the last entries wait for the next frame.
void ADManager::runTimeOuts(float dt) {
  // With A, B and C waiting and A due, removing A leaves two entries; B is handled at index 1,
  // then the loop ends and C keeps its count until the next frame.
  std::vector<AdAction> snapshot;
  for (const auto& entry : times_)
    snapshot.push_back(entry.first);
  for (size_t i = 0; i < times_.size() && i < snapshot.size(); ++i) {
    auto same = [&](const auto& entry) { return entry.first.sameAs(snapshot[i]); };
    auto it = std::find_if(times_.begin(), times_.end(), same);
    if (it == times_.end()) continue;
    it->second -= dt;
    if (it->second > 0) continue;
    // Copied before the call, because the action may call setTimeOut() and grow the table, which
    // invalidates `it`. The entry is removed only afterwards, so an action that tries to add
    // itself again while running is refused as already waiting.
    AdAction due = it->first;
    due();
    std::erase_if(times_, same);
  }
}

// Exceptions derived from std::exception, whether from finding the host, finding the class or the
// call itself, end here as a log line, so gameplay carries on. The function runs before this
// returns, which is why callers may capture their arguments by reference.
bool ADManager::callHost(std::string_view method, const std::function<void(HostClass&)>& call) {
  try {
    call(requireHost(context()).findClass(calssl_));
    return true;
  } catch (const std::exception& e) {
    context().log().error("ADManager: host call " + std::string(method) + " failed: " + e.what());
    return false;
  }
}

// True means that ads are off and the caller must stop; the refusal has then been logged.
bool ADManager::adsOff(std::string_view refusal) {
  if (ggtype_ != 0) return false;
  context().log().info(refusal);
  return true;
}

// Requests that come too early are dropped, not queued. With a limit of 20, a request 12 seconds
// after the last accepted one is refused with about 8 seconds left.
void ADManager::passInterstitialGate(std::string_view logLine, std::string_view method,
                                     const std::function<void(HostClass&)>& call) {
  if (adsOff(kModeOff)) return;
  if (insertTimeCount_ > 0) {
    context().log().info("==插屏间隔未到==" + decimal(insertTimeCount_));
    return;
  }
  // Set before the host is called, so a failed call uses up the interval too. A limit of 0 leaves
  // the gate open.
  insertTimeCount_ = static_cast<float>(insertTimeLimit_);
  context().log().info(logLine);
  callHost(method, call);
}

void ADManager::showBanner() {
  if (adsOff(kModeOffBanner)) return;
  context().log().info("==showBanner==");
  callHost("showBanner", [](HostClass& h) { h.showBanner(); });
}

void ADManager::showBanner(AdAction adc) {
  if (adsOff(kModeOffBanner)) return;
  // The action stays stored across the timed refreshes and runs on each onBannerClose() until
  // another replaces it. With ads off it is not stored.
  baneradcallback_ = std::move(adc);
  showBanner();
}

void ADManager::hideBanner() {
  context().log().info("====unit=====hideBanner");
  callHost("hideBanner", [](HostClass& h) { h.hideBanner(); });
}

// Only the delay starts here; mode and interval are checked when showInsertB() runs.
void ADManager::showInsert() {
  invoke("showInsertB", 0.5);
}

void ADManager::showInsert1() {
  invoke("showInsertB", 1.25);
}

void ADManager::showInsertB() {
  passInterstitialGate("==showInsert==", "showInsert", [](HostClass& h) { h.showInsert(); });
}

void ADManager::showInsertB1() {
  showInsertB();
}

void ADManager::showInsertIdIndex(int id) {
  passInterstitialGate("==showInsertIdIndex==" + std::to_string(id), "showInsertIdIndex",
                       [id](HostClass& h) { h.showInsertIdIndex(id); });
}

void ADManager::showInsertId(std::string id) {
  passInterstitialGate("==showInsertId==" + id, "showInsertId",
                       [&id](HostClass& h) { h.showInsertId(id); });
}

void ADManager::showInsertCloseSize(int size) {
  // "showInsertSzie" matches the spelling of the HostClass method.
  passInterstitialGate("==showInsert==", "showInsertSzie",
                       [size](HostClass& h) { h.showInsertSzie(size); });
}

// Checks the mode only: it neither waits for the interstitial interval nor restarts it.
void ADManager::showFullScreenVideo() {
  if (adsOff(kModeOff)) return;
  context().log().info("====unit=====showFullScreenVideo");
  callHost("FullScreenVideo", [](HostClass& h) { h.FullScreenVideo(); });
}

void ADManager::showVideo(AdAction reward, AdAction failure) {
  // Stored before the mode check, because with ads off onVideoComplete() runs straight away and
  // reads action_.
  action_ = std::move(reward);
  falsecb_ = std::move(failure);
  if (ggtype_ == 0) {
    onVideoComplete();
    return;
  }
  context().log().info("==showVideo==");
  callHost("showVideo", [](HostClass& h) { h.showVideo(); });
}

void ADManager::showVideo(std::weak_ptr<ADCallback> adc, int index) {
  // Cleared so that completion goes to the callback object, since onVideoComplete() prefers
  // action_. The object is held weakly: if it is gone when the host answers, it is skipped.
  action_ = {};
  context().log().info("==showVideo==");
  ADIndex_ = index;
  adcallback_ = std::move(adc);
  if (ggtype_ == 0) {
    context().log().info(kModeOffBanner);
    onVideoComplete();
    return;
  }
  callHost("showVideo", [](HostClass& h) { h.showVideo(); });
}

void ADManager::showNative(int x, int y, int size) {
  if (adsOff(kModeOff)) return;
  context().log().info("====unit=====showNative");
  callHost("showNative", [=](HostClass& h) { h.showNative(x, y, size); });
}

void ADManager::hideNative() {
  context().log().info("====unit=====hideNative");
  callHost("hideNative", [](HostClass& h) { h.hideNative(); });
}

void ADManager::showNativeImage(AdTextAction rcb) {
  snircb_ = std::move(rcb);
  // With ads off the caller still gets an answer, std::nullopt, before this returns; otherwise the
  // text comes later through onRetrurnBtnStr().
  if (ggtype_ == 0) {
    context().log().info(kModeOff);
    snircb_(std::nullopt);
    return;
  }
  context().log().info("====unit=====showNativeImage");
  callHost("showNativeImage_self", [](HostClass& h) { h.showNativeImage_self(); });
}

void ADManager::showNativeImageId(AdTextAction rcb, std::string id, std::string adstr,
                                  std::string btnstr, int index) {
  snircb_ = std::move(rcb);
  if (ggtype_ == 0) {
    context().log().info(kModeOff);
    snircb_(std::nullopt);
    return;
  }
  context().log().info("====unit=====showNativeImage");
  callHost("showNativeImage_selfId",
           [&](HostClass& h) { h.showNativeImage_selfId(id, adstr, btnstr, index); });
}

void ADManager::nativeImageBtnClicked() {
  context().log().info("====unit=====nativeImageBtnClicked");
  callHost("nativeImageBtnClicked_self", [](HostClass& h) { h.nativeImageBtnClicked_self(); });
}

void ADManager::onEvent(std::string str) {
  context().log().info("====unit=====onEvent:" + str);
  callHost("onEvent", [&str](HostClass& h) { h.onEvent(str); });
}

void ADManager::yizc() {
  context().log().info("==yszc==");
  callHost("yszc", [](HostClass& h) { h.yszc(); });
}

void ADManager::more() {
  context().log().info("==more==");
  callHost("more", [](HostClass& h) { h.more(); });
}

void ADManager::showslts(int age, std::string content) {
  callHost("slts", [&](HostClass& h) { h.slts(age, content); });
}

void ADManager::haoping() {
  callHost("haoping", [](HostClass& h) { h.haoping(); });
}

void ADManager::androidToast(std::string str) {
  callHost("androidToast", [&str](HostClass& h) { h.androidToast(str); });
}

void ADManager::enterVivoGameCenter(AdAction succcb) {
  evgcsuccb_ = std::move(succcb);
  callHost("enterVivoGameCenter", [](HostClass& h) { h.enterVivoGameCenter(); });
}

void ADManager::exitGame() {
  // This only schedules the interstitial for 0.5 seconds later, so the exit request below reaches
  // the host first.
  showInsert();
  callHost("exitGame", [](HostClass& h) { h.exitGame(); });
}

void ADManager::reigstExitCb(AdAction ecb) {
  exitcb_ = std::move(ecb);
}

// The action never runs inside this call; the earliest moment is the next countdown in update(),
// even for a time of 0. Adding a waiting action again does not change its remaining time.
void ADManager::setTimeOut(AdAction acb, float time) {
  for (const auto& entry : times_) {
    if (entry.first.sameAs(acb)) {
      context().log().warning("ADManager.setTimeOut: '" + acb.name() +
                              "' is already waiting; not added again");
      return;
    }
  }
  times_.emplace_back(std::move(acb), time);
}

// A failed host call keeps the previous mode and returns before the override. After a successful
// one, an international build uses mode 3 whatever the host answered.
int ADManager::getGGType() {
  try {
    ggtype_ = requireHost(context()).currentActivity().getGGtype();
  } catch (const std::exception& e) {
    context().log().error(std::string("ADManager: host call getGGtype failed: ") + e.what());
    return ggtype_;
  }
  if (!isGuoNei_) ggtype_ = 3;
  context().log().info("==ggtype==" + std::to_string(ggtype_));
  return ggtype_;
}

void ADManager::toast(std::string_view domestic, std::string_view international) {
  androidToast(std::string(isGuoNei_ ? domestic : international));
}

void ADManager::onVideoComplete() {
  // Without an object of this name in the world, neither the reward nor the toast happens.
  if (!world().find(hostcb::kAdManagerObject)) {
    context().log().info("ADManager");
    return;
  }
  context().log().info("==onVideoComplete==");
  if (action_) {
    action_();
  } else if (auto adc = adcallback_.lock()) {
    adc->onVideoComplete(ADIndex_);
  }
  toast("成功获得奖励", "Reward for success");
}

void ADManager::onVideoFailed() {
  context().log().info("==onVideoFailed==");
  // The callback object and the failure action are independent here: if both are set, both run,
  // the object first. onVideoClose() does the same.
  if (auto adc = adcallback_.lock()) adc->onVideoFailed(ADIndex_);
  if (falsecb_) falsecb_();
  toast("暂时无广告", "No advertising for the time being");
}

void ADManager::onVideoClose() {
  context().log().info("==onVideoClose==");
  if (auto adc = adcallback_.lock()) adc->onVideoClose(ADIndex_);
  if (falsecb_) falsecb_();
  toast("未观看完整视频无法获得奖励", "No reward for not watching full video");
}

void ADManager::onVideoShow() {
  context().log().info("==onVideoShow==");
  if (auto adc = adcallback_.lock()) adc->onVideoShow(ADIndex_);
  toast("观看完整视频可获得奖励", "Watch the full video for a reward");
}

void ADManager::onBannerClose() {
  if (baneradcallback_) baneradcallback_();
}

void ADManager::onRetrurnBtnStr(std::string str) {
  if (snircb_) snircb_(str);
}

void ADManager::enterVivoGameCenterSucccess() {
  if (evgcsuccb_) evgcsuccb_();
}

void ADManager::zorvelExitGame() {
  context().log().info("==zorvelExitGame==");
  if (exitcb_) exitcb_();
}

void ADManager::logo() {
  if (GameObject* logoObject = logoimg_.get()) logoObject->setActive(false);
}

const ComponentType& ADGGType::staticType() {
  static const ComponentType type = describe<ADGGType>("ADGGType").op("iv", &ADGGType::iv).build();
  return type;
}

void ADGGType::onEnable() {
  // Checking 0.01 seconds later gives an ADManager created in the same step time to read its mode.
  invoke("iv", 0.01);
}

void ADGGType::iv() {
  ADManager* ad = ADManager::reach(context(), "ggtype");
  // Without a scheduler the object stays visible and reach() logs a warning; only mode 0 hides it.
  if (ad && ad->ggtype() == 0) object().setActive(false);
}

}  // namespace cradle
