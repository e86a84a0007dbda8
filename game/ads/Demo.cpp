/*
 * Drives the ad scheduler by hand from a panel and reports callbacks in the log. Handlers are
 * registered by name in staticType, and those that need the scheduler pass through withScheduler,
 * which finds the ADManager and runs one call on it. Calls that want an answer carry an AdAction
 * naming this component and one of its own operations, so the callback comes back through the same
 * registration.
 */
#include "game/ads/Demo.h"

#include <string_view>
#include <utility>

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "game/ads/ADManager.h"

namespace cradle {

namespace {
// Does nothing when the handle yields no object, so an unset field is harmless.
void setActive(const ObjectRef& object, bool active) {
  if (GameObject* o = object.get()) o->setActive(active);
}

// Every test-panel button makes one call on the scheduler; none is made without one.
template <class Call>
void withScheduler(Context& context, std::string_view operation, Call call) {
  // The label names the scheduler method rather than the handler: hidNative passes "hideNative"
  // and yszc passes "yizc". The call runs before this returns, so lambdas may capture a handler's
  // locals by reference.
  if (ADManager* ads = ADManager::reach(context, operation)) call(*ads);
}
}  // namespace

const ComponentType& Demo::staticType() {
  using Self = Demo;
  // Built on the first call and shared from then on. The three callbacks must be registered along
  // with the buttons, since an AdAction without a function finds its operation by name; with an
  // unregistered name the action would return false and run nothing.
  static const ComponentType type = describe<Demo>("Demo")
                                        .field("menu", &Self::menu_)
                                        .field("nativeImg", &Self::nativeImg_)
                                        .op("hide", &Self::hide)
                                        .op("show", &Self::show)
                                        .op("showInsert", &Self::showInsert)
                                        .op("showInsertid", &Self::showInsertid)
                                        .op("showInsertSize", &Self::showInsertSize)
                                        .op("showInsertVideo", &Self::showInsertVideo)
                                        .op("showVideo", &Self::showVideo)
                                        .op("showBanner", &Self::showBanner)
                                        .op("hideBanner", &Self::hideBanner)
                                        .op("showNative", &Self::showNative)
                                        .op("hidNative", &Self::hidNative)
                                        .op("showNativeImg", &Self::showNativeImg)
                                        .op("nativeImageBtnClicked", &Self::nativeImageBtnClicked)
                                        .op("onEvent", &Self::onEvent)
                                        .op("haoping", &Self::haoping)
                                        .op("slts", &Self::slts)
                                        .op("more", &Self::more)
                                        .op("yszc", &Self::yszc)
                                        .op("exitgame", &Self::exitgame)
                                        .op("enterGameCenter", &Self::enterGameCenter)
                                        .op("onReward", &Self::onReward)
                                        .op("onBannerClosed", &Self::onBannerClosed)
                                        .op("onGameCenterEntered", &Self::onGameCenterEntered)
                                        .build();
  return type;
}

// The setting is made on the application, and this class does not undo it.
void Demo::onCreate() {
  context().app().setAutoRotate(true);
}

// These strings are names registered in staticType, so rename them together.
void Demo::onStart() {
  invoke("hide", 2);
  invoke("show", 4);
}

void Demo::hide() {
  setActive(menu_, false);
}

void Demo::show() {
  setActive(menu_, true);
}

void Demo::showInsert() {
  withScheduler(context(), "showInsertIdIndex", [](ADManager& ads) { ads.showInsertIdIndex(1); });
}
void Demo::showInsertid(std::string id) {
  // The text is moved out of this handler's parameter, which works because the call runs at most
  // once.
  withScheduler(context(), "showInsertId",
                [&id](ADManager& ads) { ads.showInsertId(std::move(id)); });
}
void Demo::showInsertSize() {
  withScheduler(context(), "showInsertCloseSize",
                [](ADManager& ads) { ads.showInsertCloseSize(50); });
}
void Demo::showInsertVideo() {
  withScheduler(context(), "showFullScreenVideo",
                [](ADManager& ads) { ads.showFullScreenVideo(); });
}
void Demo::showVideo() {
  // The second action is left unset: calling it returns false and runs nothing, so an outcome
  // reported through it leaves no log line from this panel.
  withScheduler(context(), "showVideo",
                [this](ADManager& ads) { ads.showVideo(AdAction(*this, "onReward"), AdAction()); });
}
void Demo::showBanner() {
  // The action holds the panel weakly, so a banner closed after the panel is gone does not reach
  // it.
  withScheduler(context(), "showBanner",
                [this](ADManager& ads) { ads.showBanner(AdAction(*this, "onBannerClosed")); });
}
void Demo::hideBanner() {
  withScheduler(context(), "hideBanner", [](ADManager& ads) { ads.hideBanner(); });
}
void Demo::showNative() {
  withScheduler(context(), "showNative", [](ADManager& ads) { ads.showNative(30, 10, 40); });
}
void Demo::hidNative() {
  withScheduler(context(), "hideNative", [](ADManager& ads) { ads.hideNative(); });
}
// Makes no scheduler call; it activates an object of the panel, and no handler here hides it
// again.
void Demo::showNativeImg() {
  setActive(nativeImg_, true);
}
void Demo::nativeImageBtnClicked() {
  withScheduler(context(), "nativeImageBtnClicked",
                [](ADManager& ads) { ads.nativeImageBtnClicked(); });
}
void Demo::onEvent() {
  withScheduler(context(), "onEvent", [](ADManager& ads) { ads.onEvent("enterGame"); });
}
void Demo::haoping() {
  withScheduler(context(), "haoping", [](ADManager& ads) { ads.haoping(); });
}
void Demo::slts() {
  withScheduler(context(), "showslts", [](ADManager& ads) { ads.showslts(16, {}); });
}
void Demo::more() {
  withScheduler(context(), "more", [](ADManager& ads) { ads.more(); });
}
void Demo::yszc() {
  withScheduler(context(), "yizc", [](ADManager& ads) { ads.yizc(); });
}
void Demo::exitgame() {
  withScheduler(context(), "exitGame", [](ADManager& ads) { ads.exitGame(); });
}
void Demo::enterGameCenter() {
  // The action is built inside the call, so none is made when there is no scheduler.
  withScheduler(context(), "enterVivoGameCenter", [this](ADManager& ads) {
    ads.enterVivoGameCenter(AdAction(*this, "onGameCenterEntered"));
  });
}

void Demo::onReward() {
  // The text marks the place where a game would grant its reward; here it is just logged.
  context().log().info("这里写获得奖励的方法");
}

void Demo::onBannerClosed() {
  context().log().info("=onclose==");
}

void Demo::onGameCenterEntered() {
  context().log().info("获得奖励");
}

const ComponentType& newad::staticType() {
  // Registering newAD lets it be found by name even though its body is empty.
  static const ComponentType type = describe<newad>("newad").op("newAD", &newad::newAD).build();
  return type;
}

void newad::newAD() {}

}  // namespace cradle
