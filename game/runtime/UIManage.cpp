/*
 * Runs the in-level screens by switching panels, the game clock and the tap handler together, and
 * passes ad and reward requests to the levelads functions. The level number is read from the
 * preferences whenever it is needed, so code that changes level stores the number before it loads
 * a scene. A failure goes through Failed and FailWait and can be undone by Revive; a completion
 * goes through Complete and CompleteWait, which unlocks the next level. The instance and the two
 * husband references live in the context and not in the component, so static callers can reach
 * them.
 */
#include "game/runtime/UIManage.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/context/Context.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Describe.h"
#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/LevelNumber.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/Tags.h"
#include "game/frontend/newLevelManagerForGameplay.h"
#include "game/runtime/AdCounter.h"
#include "game/runtime/GameManager.h"
#include "game/runtime/Grading.h"
#include "game/runtime/LevelAds.h"

namespace cradle {

namespace {

// One set per context, shared by every UIManage in it; the static accessors read and write these.
struct UIManageInstance {
  Ref<UIManage> instance;
  ObjectRef husbandActive;
  ObjectRef husband1;
};

// Added on a revive to the survival deadline or, on other levels, to the remaining time count.
constexpr int kReviveTicks = 30;
constexpr const char* kTouchHandlerType = "TouchObject";

void setShown(const ObjectRef& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}

// Returns null for a negative or too large index, so a stored level without a matching entry shows
// nothing instead of reading past the list.
const ObjectRef* entryOf(const std::vector<ObjectRef>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(index)];
}

// Runs an operation of the first component on `target` that has it, by name.
bool callOn(GameObject& target, std::string_view op, std::string_view arg) {
  // The search ends at the first component that has the operation, even if the call then fails;
  // false also means that no component had it.
  for (const auto& c : target.components())
    if (const OpInfo* info = c->type().op(op)) return callOperation(*c, *info, arg, "");
  return false;
}

}  // namespace

// The strings given to op are the names by which invoke and cancelInvoke find a method, so
// renaming one here means changing those calls too. Note that the name "invoke" runs findHusbands.
const ComponentType& UIManage::staticType() {
  static const ComponentType type = describe<UIManage>("UIManage")
                                        .field("completePanel", &UIManage::completePanel)
                                        .field("failedPanel", &UIManage::failedPanel)
                                        .field("pausedPanel", &UIManage::pausedPanel)
                                        .field("rateUsPanel", &UIManage::rateUsPanel)
                                        .field("speedPanel", &UIManage::speedPanel)
                                        .field("gamemanager", &UIManage::gamemanager)
                                        .field("TextPanel", &UIManage::TextPanel)
                                        .field("levelText", &UIManage::levelText)
                                        .field("InterText", &UIManage::InterText)
                                        .field("InterPanel", &UIManage::InterPanel)
                                        .field("Conversation", &UIManage::Conversation)
                                        .field("touchobj", &UIManage::touchobj)
                                        .field("btnClick", &UIManage::btnClick)
                                        .field("revivePanel", &UIManage::revivePanel)
                                        .field("num", &UIManage::num)
                                        .field("reviveBtn", &UIManage::reviveBtn)
                                        .field("revive_count", &UIManage::revive_count)
                                        .field("fillbarPopup", &UIManage::fillbarPopup)
                                        .field("fillbarText", &UIManage::fillbarText)
                                        .field("levelStars", &UIManage::levelStars)
                                        .field("_levelManager", &UIManage::_levelManager)
                                        .field("reviveOneTime", &UIManage::reviveOneTime)
                                        .field("gradeText", &UIManage::gradeText)
                                        .field("gradepoints", &UIManage::gradepoints)
                                        .field("oneTime", &UIManage::oneTime)
                                        .op("LevelTextPanel", &UIManage::LevelTextPanel)
                                        .op("TextOK", &UIManage::TextOK)
                                        .op("Failed", &UIManage::Failed)
                                        .op("barfull", &UIManage::barfull)
                                        .op("barrfullclose", &UIManage::barrfullclose)
                                        .op("FailWait", &UIManage::FailWait)
                                        .op("ReviveClick", &UIManage::ReviveClick)
                                        .op("Revive", &UIManage::Revive)
                                        .op("OFFPanel", &UIManage::OFFPanel)
                                        .op("showSpeed", &UIManage::showSpeed)
                                        .op("videoSpeed", &UIManage::videoSpeed)
                                        .op("Paused", &UIManage::Paused)
                                        .op("ys", &UIManage::ys)
                                        .op("Resume", &UIManage::Resume)
                                        .op("Restart", &UIManage::Restart)
                                        .op("FailedRestart", &UIManage::FailedRestart)
                                        .op("Next", &UIManage::Next)
                                        .op("Home", &UIManage::Home)
                                        .op("RateNow", &UIManage::RateNow)
                                        .op("RateLater", &UIManage::RateLater)
                                        .op("Panelhide", &UIManage::Panelhide)
                                        .op("TimeS", &UIManage::TimeS)
                                        .op("Complete", &UIManage::Complete)
                                        .op("CompleteWait", &UIManage::CompleteWait)
                                        .op("invoke", &UIManage::findHusbands)
                                        .build();
  return type;
}

UIManage* UIManage::instance(Context& context) {
  return context.global<UIManageInstance>().instance.get();
}

ObjectRef& UIManage::husbandActive(Context& context) {
  return context.global<UIManageInstance>().husbandActive;
}

ObjectRef& UIManage::husband1(Context& context) {
  return context.global<UIManageInstance>().husband1;
}

// Prefers the manager assigned to this component and falls back on the single instance, so the
// result is null only when both are missing.
GameManager* UIManage::runtime() const {
  if (GameManager* own = gamemanager.get()) return own;
  return GameManager::instance(context());
}

// Read afresh on each call, so a number that Next has just stored is seen at once.
int UIManage::storedLevel() const {
  return context().prefs().getInt(prefkey::kLevel);
}

// Stays silent unless there is a manager instance, it has an audio source and a clip name is set.
// Unlike runtime(), it does not look at the gamemanager field.
void UIManage::playClick() {
  GameManager* manager = GameManager::instance(context());
  if (AudioSource* source = manager ? manager->audioSource.get() : nullptr;
      source && !btnClick.empty())
    source->playOneShot(btnClick);
}

// Switches only the components whose type name matches; the object itself stays active, along with
// whatever else it carries.
void UIManage::setTouchEnabled(bool enabled) {
  GameObject* target = touchobj.get();
  if (!target) return;
  for (const auto& c : target->components())
    if (c->type().name() == kTouchHandlerType) c->setEnabled(enabled);
}

// Set at creation rather than at the scene start, so that the level runtime finds the
// interface whichever of the two starts first.
void UIManage::onCreate() {
  context().global<UIManageInstance>().instance = this;
}

void UIManage::onStart() {
  // If several exist, the one that starts last becomes the instance.
  context().global<UIManageInstance>().instance = this;
  if (Text* grade = gradeText.get()) grade->setText("0");
  if (const ObjectRef* entry = entryOf(levelText, storedLevel())) setShown(*entry, true);
  // Game time stands still from here until an operation such as TextOK sets the scale back to 1.
  context().clock().setTimeScale(0);
  invoke("invoke", 3);
}

// Runs each frame, so a positive revive_count overrides FailWait, which may just have shown the
// button.
void UIManage::update() {
  if (revive_count > 0) setShown(reviveBtn, false);
}

// Until this has run, both references keep what they held before, so callers must expect an empty
// one early in a scene.
void UIManage::findHusbands() {
  husbandActive(context()) = world().findWithTag(tag::kHusband);
  husband1(context()) = world().findWithTag(tag::kHusband1);
}

void UIManage::LevelTextPanel(int level) {
  // Returning before anything changes matters: a bad number must not stop the clock and disable
  // taps with no text to dismiss.
  if (!isValidLevel(level)) return;
  setTouchEnabled(false);
  setShown(TextPanel, true);
  if (const ObjectRef* entry = entryOf(levelText, level)) setShown(*entry, true);
  context().clock().setTimeScale(0);
}

// Releases the hold set by onStart or LevelTextPanel. It hides the panel only; the level's text
// entry keeps its own active state.
void UIManage::TextOK() {
  context().clock().setTimeScale(1);
  setShown(TextPanel, false);
  setTouchEnabled(true);
}

// Lets one failure through per attempt. With oneTime set, a second call changes nothing, so the
// lose counter steps once; a failure that comes while the completion panel is up is dropped as
// well. Revive clears the flag.
void UIManage::Failed() {
  GameObject* complete = completePanel.get();
  if ((complete && complete->activeSelf()) || oneTime) return;
  FailWait();
  oneTime = true;
}

void UIManage::barrfullclose() {
  setShown(fillbarPopup, false);
}

// Does the work of a failure without the checks in Failed. Called directly as an operation, it
// neither tests nor sets oneTime. The clock is left running, which the interstitial's delay in
// game time depends on.
void UIManage::FailWait() {
  // Revive sets reviveOneTime, so the failure after a revive offers no second one.
  setShown(reviveBtn, !reviveOneTime);
  setShown(failedPanel, true);
  levelads::requestInterstitial(context());
  setTouchEnabled(false);
  stepAdCounter(context().prefs(), prefkey::kLoseAdCount);
}

// Revives at once in ad mode 0 and otherwise only after a rewarded video. With no publisher
// present the click does nothing, even in mode 0.
void UIManage::ReviveClick() {
  Context* ctx = &context();
  if (!levelads::publisherPresent(*ctx)) return;
  // Captures the context instead of this and looks the interface up when it runs, because a video
  // may finish much later. The event is sent even if no interface is found by then.
  auto revive = [ctx] {
    if (UIManage* ui = UIManage::instance(*ctx)) ui->Revive();
    levelads::sendPublisherEvent(*ctx, LevelAdEvent::LevelRevive);
  };
  if (levelads::adMode(*ctx) == 0)
    revive();
  else
    levelads::showRewardedVideo(*this, "Revive", revive);
}

// Puts the level back into a playable state: more time, refilled meters, cleared failure flags,
// then OFFPanel for the clock and taps. Without a manager the time and meter steps are skipped,
// but the panel still closes and play goes on.
void UIManage::Revive() {
  setShown(failedPanel, false);
  reviveOneTime = true;
  if (GameManager* manager = runtime()) {
    // The survival clock counts up, so its deadline moves 30 ticks further away. On other levels
    // the count itself grows: 5 ticks left become 35.
    if (isSurvivalLevel(storedLevel()))
      manager->raiseDeadline(kReviveTicks);
    else
      manager->timeCount += kReviveTicks;
    if (Slider* toilet = manager->toiletS.get(); toilet && toilet->value() <= 1)
      toilet->setValue(toilet->value() - 1);
    // Only a meter at or below 0 is helped: hunger at 0 goes to 1, while hunger at 0.3 stays as it
    // is. Coffee follows the same rule.
    if (Slider* hunger = manager->hungerS.get(); hunger && hunger->value() <= 0)
      hunger->setValue(hunger->value() + 1);
    if (Slider* coffee = manager->coffeeS.get(); coffee && coffee->value() <= 0)
      coffee->setValue(coffee->value() + 1);
    manager->failBool = false;
  }
  // Opens Failed again for the next failure; reviveOneTime stays set on purpose.
  oneTime = false;
  playClick();
  OFFPanel();
}

// Also usable alone to close the revive panel and resume play. The failure panel is not touched
// here; Revive hides that itself.
void UIManage::OFFPanel() {
  setShown(revivePanel, false);
  context().clock().setTimeScale(1);
  setTouchEnabled(true);
}

void UIManage::showSpeed() {
  setShown(speedPanel, true);
}

// Asks for no ad and sends no event; videoSpeed adds both around it.
void UIManage::grantSpeedBoost() {
  levelads::startSpeedBoost(context());
  setShown(speedPanel, false);
}

// A nonzero isFree grants the boost straight away and reports FreeBuff. Otherwise the ad mode
// decides: nonzero plays a rewarded video first, 0 grants at once, and both report LevelBuff.
// Nothing happens without a publisher.
void UIManage::videoSpeed(int isFree) {
  Context* ctx = &context();
  if (!levelads::publisherPresent(*ctx)) return;
  // Takes the event as a parameter so that all three paths share one grant. Like the revive
  // callback, it finds the interface again when it runs.
  auto boost = [ctx](LevelAdEvent event) {
    if (UIManage* ui = UIManage::instance(*ctx)) ui->grantSpeedBoost();
    levelads::sendPublisherEvent(*ctx, event);
  };
  if (isFree)
    boost(LevelAdEvent::FreeBuff);
  else if (levelads::adMode(*ctx) != 0)
    levelads::showRewardedVideo(*this, "videoSpeed", [boost] { boost(LevelAdEvent::LevelBuff); });
  else
    boost(LevelAdEvent::LevelBuff);
}

// Shows the panel at once but leaves the clock running for half a second, until ys stops it. Taps
// are disabled first, so none reach the game in that gap.
void UIManage::Paused() {
  setTouchEnabled(false);
  setShown(pausedPanel, true);
  playClick();
  invoke("ys", 0.5);
}

// Uses the immediate request because the clock has just stopped: the other variant waits 0.5 s of
// game time, which does not pass at scale 0.
void UIManage::ys() {
  context().clock().setTimeScale(0);
  levelads::requestInterstitialNow(context());
}

// A resume within the pause's first half second must not let its pending stop freeze the
// game with no panel up.
void UIManage::Resume() {
  cancelInvoke("ys");
  setTouchEnabled(true);
  // Has to come before the interstitial request below, whose delay is counted in game time.
  context().clock().setTimeScale(1);
  setShown(pausedPanel, false);
  playClick();
  levelads::requestInterstitial(context());
}

// Picks the scene from the stored level, so a new number must be in the preferences before this is
// called.
void UIManage::loadLevelScene() {
  context().scenes().load(std::string(scene::forLevel(storedLevel())));
}

void UIManage::Restart() {
  loadLevelScene();
  playClick();
  stepAdCounter(context().prefs(), prefkey::kRestartAdCount);
  // Asks on even values: num 0 asks, 1 does not, 2 asks again. FailedRestart and Next step num
  // too, so they shift which restart asks.
  if (num % 2 == 0) levelads::requestInterstitial(context());
  ++num;
}

// Makes no ad request of its own, since FailWait has already made one when the failure panel came
// up. It still steps num.
void UIManage::FailedRestart() {
  loadLevelScene();
  playClick();
  stepAdCounter(context().prefs(), prefkey::kRestartAdCount);
  ++num;
}

// "Level" never goes past the survival level: the last story level leads into the survival
// scene, and the survival level (or a stored number out of range) back to the selection.
void UIManage::Next() {
  PrefStore& prefs = context().prefs();
  const int level = storedLevel();
  // Level 3, for example, stores 4 and goes through the in-level loader; the last story level
  // takes the next branch instead.
  if (level >= kFirstLevel && level < kLastStoryLevel) {
    prefs.setInt(prefkey::kLevel, level + 1);
    GameObject* loader = _levelManager.get();
    // The scene is searched only when no loader object is assigned.
    if (auto* found = loader ? nullptr : world().findFirst<newLevelManagerForGameplay>())
      loader = &found->object();
    // The order counts: play runs only if Level succeeded, and if either fails the game scene is
    // loaded directly, so the button still leads on.
    const bool loading = loader && callOn(*loader, "Level", "") && callOn(*loader, "play", "");
    if (!loading) {
      context().log().warning("UIManage: no level loader for Next; loading the level directly");
      context().scenes().load(std::string(scene::kGamePlay));
    }
  } else if (level == kLastStoryLevel) {
    // Stored before the load, so that the survival scene reads its own level number when it
    // starts.
    prefs.setInt(prefkey::kLevel, kSurvivalLevel);
    context().scenes().load(std::string(scene::kSurvivalMode));
  } else {
    context().scenes().load(std::string(scene::kLevelSelection));
  }
  stepAdCounter(prefs, prefkey::kNextAdCount);
  ++num;
}

void UIManage::Home() {
  levelads::requestInterstitial(context());
  playClick();
  context().scenes().load(std::string(scene::kMenu));
  stepAdCounter(context().prefs(), prefkey::kHomeAdCount);
}

// Records the choice as 1. RateLater only hides the panel and leaves the stored value as it was.
void UIManage::RateNow() {
  setShown(rateUsPanel, false);
  context().prefs().setInt(prefkey::kRate, 1);
}

void UIManage::RateLater() {
  setShown(rateUsPanel, false);
}

// Restarts the clock and hides the hint whose index is stored under kInter. An index outside
// InterText hides no hint, but the panels still close.
void UIManage::Panelhide() {
  context().clock().setTimeScale(1);
  setShown(InterPanel, false);
  setShown(Conversation, false);
  if (const ObjectRef* hint = entryOf(InterText, context().prefs().getInt(prefkey::kInter)))
    setShown(*hint, false);
}

void UIManage::TimeS() {
  context().clock().setTimeScale(0);
}

// Leaves the work to CompleteWait 0.01 s later, so the completion panel is not up yet when this
// returns.
void UIManage::Complete() {
  invoke("CompleteWait", 0.01);
}

// Sets every entry, on or off, so a repeated call leaves no old star lit. With 2 stars and three
// entries, 0 and 1 are shown and 2 is hidden.
void UIManage::showStars(int stars) {
  for (size_t i = 0; i < levelStars.size(); ++i)
    setShown(levelStars[i], static_cast<int>(i) < stars);
}

// Raises the unlock value by one only when the stored level has reached it: level 4 with 4
// unlocked gives 5, while replaying level 2 leaves 4. Running it twice for a new level does not
// unlock two, since 4 is then below 5.
void UIManage::CompleteWait() {
  PrefStore& prefs = context().prefs();
  const int unlocked = prefs.getInt(prefkey::kUnlockLevel);
  if (storedLevel() >= unlocked) prefs.setInt(prefkey::kUnlockLevel, unlocked + 1);
  setShown(completePanel, true);
  levelads::requestInterstitial(context());
  // Without a manager there is no time to grade, so the stars keep their current state.
  if (GameManager* manager = runtime()) showStars(starsFor(manager->timeCount, manager->totaltime));
  stepAdCounter(prefs, prefkey::kWinAdCount);
}

}  // namespace cradle
