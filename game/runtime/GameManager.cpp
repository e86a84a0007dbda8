/*
 * Sets up a gameplay level, then runs its clock and its needs meters. onCreate publishes the
 * instance; onStart finds the meters, reads the stored level, lets placeForLevel and applyRow
 * configure the scene, and starts the repeating clock. Repeating operations change timeCount and
 * the sliders, while update examines those values each frame, halts time when a meter reaches its
 * limit and reports a run-down clock to UIManage once. Operations are scheduled by name, so the
 * strings given to invoke must match those registered in staticType.
 */
#include "game/runtime/GameManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/LevelNumber.h"
#include "game/core/PrefKeys.h"
#include "game/core/Tags.h"
#include "game/runtime/ClockText.h"
#include "game/runtime/Cues.h"
#include "game/runtime/FinishPointScript.h"
#include "game/runtime/LevelSetupTable.h"
#include "game/runtime/UIManage.h"

namespace cradle {

namespace {

// Kept as a global of the Context rather than a static, so each Context has its own instance.
struct GameManagerInstance {
  Ref<GameManager> instance;
};

constexpr const char* kHungerText =
    "好好照顾好自己，这样才能做到最好。 \n “一个不照顾自己的母亲是不能照顾她的孩子的”。 \n "
    "请按时吃饭！";
constexpr const char* kToiletText =
    "'“如果人们继续忽视上厕所的冲动，他们会患上便秘”, \n “当你需要的时候一定要去厕所。”";
constexpr const char* kCoffeeText =
    "医生说， \n “咖啡可以提高能量水平，让你更聪明” \n 请拿上杯子吧。";

constexpr double kTickSeconds = 0.7;
constexpr double kFirstTickDelay = 1;
// The survival meters drain by the frame time plus this on every step.
constexpr float kSurvivalStepExtra = 0.08f;

void setShown(const ObjectRef& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}

// Gives null for a level outside the list, so a scene may fill a list for only some levels and
// callers skip that step.
const ObjectRef* entryOf(const std::vector<ObjectRef>& list, int level) {
  if (level < 0 || static_cast<size_t>(level) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(level)];
}

}  // namespace

const ComponentType& GameManager::staticType() {
  static const ComponentType type =
      describe<GameManager>("GameManager")
          .field("cloudPanel", &GameManager::cloudPanel)
          .field("feedercloud", &GameManager::feedercloud)
          .field("diapercloud", &GameManager::diapercloud)
          .field("pacifiercloud", &GameManager::pacifiercloud)
          .field("purpleDuckToy", &GameManager::purpleDuckToy)
          .field("YellowDuckToycloud", &GameManager::YellowDuckToycloud)
          .field("yellowBallCloud", &GameManager::yellowBallCloud)
          .field("purpleBallCloud", &GameManager::purpleBallCloud)
          .field("elephantcloud", &GameManager::elephantcloud)
          .field("couchCloud", &GameManager::couchCloud)
          .field("vacuumCloud", &GameManager::vacuumCloud)
          .field("swing", &GameManager::swing)
          .field("machine", &GameManager::machine)
          .field("levels", &GameManager::levels)
          .field("momSpawner", &GameManager::momSpawner)
          .field("basketpoint", &GameManager::basketpoint)
          .field("momPlayer", &GameManager::momPlayer)
          .field("hungerS", &GameManager::hungerS)
          .field("toiletS", &GameManager::toiletS)
          .field("coffeeS", &GameManager::coffeeS)
          .field("basket", &GameManager::basket)
          .field("finishPoint", &GameManager::finishPoint)
          .field("FinishPointSpawner", &GameManager::FinishPointSpawner)
          .field("throwbutton", &GameManager::throwbutton)
          .field("timeCount", &GameManager::timeCount)
          .field("timeText", &GameManager::timeText)
          .field("hungerfaint", &GameManager::hungerfaint)
          .field("coffeefaint", &GameManager::coffeefaint)
          .field("toiletfaint", &GameManager::toiletfaint)
          .field("failBool", &GameManager::failBool)
          .field("uiManage", &GameManager::uiManage)
          .field("lightpanel", &GameManager::lightpanel)
          .field("countbasket", &GameManager::countbasket)
          .field("audioSource", &GameManager::audioSource)
          .field("babycry", &GameManager::babycry)
          .field("giventime", &GameManager::giventime)
          .field("totaltime", &GameManager::totaltime)
          .field("fillbar", &GameManager::fillbar)
          .op("CloudPanel", &GameManager::CloudPanel)
          .op("hungerSLider", &GameManager::hungerSLider)
          .op("toiletSlider", &GameManager::toiletSlider)
          .op("coffeeSlider", &GameManager::coffeeSlider)
          .op("IncreaseHungerSlider", &GameManager::IncreaseHungerSlider)
          .op("LowToiletSlider", &GameManager::LowToiletSlider)
          .op("IncreasecoffeeSlider", &GameManager::IncreasecoffeeSlider)
          .op("wheneat", &GameManager::wheneat)
          .op("whentoilet", &GameManager::whentoilet)
          .op("whencoffee", &GameManager::whencoffee)
          .op("ok", &GameManager::ok)
          .op("LightPanelOn", &GameManager::LightPanelOn)
          .op("LightPanelOFF", &GameManager::LightPanelOFF)
          .op("HusbandActivate", &GameManager::HusbandActivate)
          .op("TimeCounter", &GameManager::TimeCounter)
          .op("Timer", &GameManager::Timer)
          .build();
  return type;
}

GameManager* GameManager::instance(Context& context) {
  return context.global<GameManagerInstance>().instance.get();
}

UIManage* GameManager::ui() const {
  if (UIManage* own = uiManage.get()) return own;
  return UIManage::instance(context());
}

void GameManager::onCreate() {
  invoke("CloudPanel", 1);
  // A GameManager created later replaces the earlier one here.
  context().global<GameManagerInstance>().instance = this;
  PrefStore& prefs = context().prefs();
  // The two settings differ in reach: music mutes only this object's AudioSource, while sound
  // pauses the whole audio system. A stored value other than 1 counts as off.
  if (auto* own = object().getComponent<AudioSource>(); own && prefs.getInt(prefkey::kMusic) != 1)
    own->setMute(true);
  if (prefs.getInt(prefkey::kSound) != 1) context().audio().setPaused(true);
}

// Finds a meter by its tag, hides it and sets its starting value. The object is hidden even if it
// has no Slider, and startMeter later shows only the meters the level uses. A null result is
// allowed: the meter code below then skips that meter.
Slider* GameManager::meterByTag(std::string_view tag, float startValue) {
  GameObject* found = world().findWithTag(tag);
  if (!found) {
    context().log().warning("GameManager: no object tagged '" + std::string(tag) + "'");
    return nullptr;
  }
  Slider* slider = found->getComponent<Slider>();
  found->setActive(false);
  if (!slider) {
    context().log().warning("GameManager: '" + found->path() + "' has no Slider");
    return nullptr;
  }
  slider->setValue(startValue);
  return slider;
}

void GameManager::onStart() {
  audioSource = object().getComponent<AudioSource>();
  setShown(basket, false);
  // Hunger and coffee start full and drain towards 0, while toilet starts empty and fills towards
  // 1; update tests for these same ends.
  hungerS = meterByTag(tag::kHungerSlider, 1);
  toiletS = meterByTag(tag::kToiletSlider, 0);
  coffeeS = meterByTag(tag::kCoffeeSlider, 1);

  const int stored = context().prefs().getInt(prefkey::kLevel);
  // Without a row the method stops early: level_ stays -1, the meters stay hidden and no clock is
  // started.
  const LevelRow* row = levelRow(stored);
  if (!row) {
    context().log().error("GameManager: stored \"Level\" " + std::to_string(stored) +
                          " is outside 0.." + std::to_string(kSurvivalLevel) +
                          "; no level is set up");
    return;
  }
  level_ = stored;
  placeForLevel(level_);
  applyRow(*row);
  // Must follow applyRow, which may replace the scene's timeCount with the row's own limit; taken
  // earlier, the total would not match the clock that runs.
  totaltime = timeCount;
  // Survival levels count up towards giventime, the others down towards 0. With the first tick
  // after 1 s and the rest 0.7 s apart, a limit of 220 lasts 1 + 219 * 0.7 = 154.3 s if nothing
  // holds the clock.
  invokeRepeating(isSurvivalLevel(level_) ? "Timer" : "TimeCounter", kFirstTickDelay, kTickSeconds);
}

// Uses the level number as index into three separate lists. A missing entry skips only its own
// step, so the mother can be placed even if the level has no finish spawn.
void GameManager::placeForLevel(int level) {
  if (const ObjectRef* root = entryOf(levels, level)) setShown(*root, true);
  const ObjectRef* spawn = entryOf(momSpawner, level);
  if (GameObject* mom = momPlayer.get(); mom && spawn && spawn->get()) {
    mom->transform().setPosition(spawn->get()->transform().position());
    mom->transform().setRotation(spawn->get()->transform().rotation());
  }
  const ObjectRef* finishSpawn = entryOf(FinishPointSpawner, level);
  if (FinishPointScript* finish = finishPoint.get(); finish && finishSpawn && finishSpawn->get())
    finish->object().transform().setPosition(finishSpawn->get()->transform().position());
}

void GameManager::applyRow(const LevelRow& row) {
  for (Cue shown : row.shown)
    setShown(cueObject(*this, shown), true);
  if (UIManage* panel = ui())
    panel->LevelTextPanel(row.levelText);
  else
    context().log().warning("GameManager: no UIManage to show the level text");
  if (row.lightPanelCycle) {
    invoke("LightPanelOn", 4);
    invoke("LightPanelOFF", 10);
  }
  // Off leaves the meter hidden, as meterByTag left it; Always makes startMeter disregard the
  // exhausted flag.
  auto start = [&](Ref<Slider>& meter, bool exhausted, const char* op, const MeterSchedule& s) {
    if (s.start == MeterStart::Off) return;
    startMeter(meter, exhausted, op, s.firstDelay, s.period, s.start == MeterStart::Always);
    if (s.start == MeterStart::RefillIfFaint && exhausted) IncreaseHungerSlider();
  };
  start(hungerS, hungerfaint, "hungerSLider", row.hunger);
  start(toiletS, toiletfaint, "toiletSlider", row.toilet);
  start(coffeeS, coffeefaint, "coffeeSlider", row.coffee);
  if (row.timeLimit) timeCount = *row.timeLimit;
  if (row.survivalDeadline) {
    giventime = *row.survivalDeadline;
    // A change of 0 marks the starting value in the trace; later entries carry the step given to
    // raiseDeadline.
    traceDeadline(0);
  }
  if (row.finishArmed) {
    if (FinishPointScript* finish = finishPoint.get())
      finish->canFinish = true;
    else
      context().log().warning("GameManager: no finishPoint to arm");
  }
}

// Shows the meter and schedules its repeating step. If the meter is exhausted and that is not to
// be ignored, it ends up hidden with nothing scheduled. `op` must be a name registered in
// staticType.
void GameManager::startMeter(Ref<Slider>& meter, bool exhausted, const char* op, double delay,
                             double period, bool ignoreExhausted) {
  Slider* slider = meter.get();
  if (!slider) return;
  slider->object().setActive(true);
  if (exhausted && !ignoreExhausted) {
    slider->object().setActive(false);
    return;
  }
  invokeRepeating(op, delay, period);
}

void GameManager::CloudPanel() {
  setShown(cloudPanel, true);
}

// Moves a meter by one step. On a survival level only the sign of normalStep counts, and the size
// is the frame time plus 0.08: with a frame of 0.02 s, hunger's -0.14 becomes -0.10.
void GameManager::stepMeter(Ref<Slider>& meter, float normalStep) {
  Slider* slider = meter.get();
  if (!slider) return;
  float step = normalStep;
  if (isSurvivalLevel(level_)) {
    const float drain = static_cast<float>(context().clock().deltaTime()) + kSurvivalStepExtra;
    step = normalStep < 0 ? -drain : drain;
  }
  slider->setValue(slider->value() + step);
}

void GameManager::hungerSLider() {
  stepMeter(hungerS, -0.14f);
}
void GameManager::toiletSlider() {
  stepMeter(toiletS, 0.12f);
}
void GameManager::coffeeSlider() {
  stepMeter(coffeeS, -0.12f);
}

// The refill is added to what is left, so a meter at 0.1 goes to 0.9.
void GameManager::IncreaseHungerSlider() {
  if (Slider* s = hungerS.get()) s->setValue(s->value() + 0.8f);
}
void GameManager::LowToiletSlider() {
  if (Slider* s = toiletS.get()) s->setValue(s->value() - 1);
}
void GameManager::IncreasecoffeeSlider() {
  if (Slider* s = coffeeS.get()) s->setValue(s->value() + 0.9f);
}

// Answers the panel opened by meterRanOut. fillbar holds the number that update passed for the
// meter: 1 hunger, 2 toilet, 3 coffee. With another value nothing is closed and the time scale is
// left alone.
void GameManager::ok() {
  switch (fillbar) {
    case 3:
      coffeefaint = true;
      break;
    case 2:
      toiletfaint = true;
      break;
    case 1:
      hungerfaint = true;
      break;
    default:
      return;
  }
  if (UIManage* panel = ui()) panel->barrfullclose();
  // Undoes the time scale of 0 set by meterRanOut; without this the game would stay halted.
  context().clock().setTimeScale(1);
}

// Each switch schedules the opposite one, so the light goes on cycling once it has been started.
void GameManager::LightPanelOn() {
  setShown(lightpanel, true);
  invoke("LightPanelOFF", 15);
}

void GameManager::LightPanelOFF() {
  setShown(lightpanel, false);
  invoke("LightPanelOn", 20);
}

void GameManager::HusbandActivate() {
  setShown(UIManage::husbandActive(context()), false);
}

// Asks for activity in the hierarchy, so a text panel under a hidden parent does not hold the
// clock. A missing interface or panel counts as not shown, and the clock runs.
bool GameManager::textPanelShown() const {
  UIManage* panel = ui();
  GameObject* textPanel = panel ? panel->TextPanel.get() : nullptr;
  return textPanel && textPanel->activeInHierarchy();
}

// A tick that falls while the text panel is visible is dropped and not made up later, so reading
// costs no time.
void GameManager::TimeCounter() {
  if (!textPanelShown()) --timeCount;
}

void GameManager::Timer() {
  if (!textPanelShown()) ++timeCount;
}

// giventime is the tick count at which a survival level fails, so a positive step gives more time:
// 100 raised by 20 fails at 120.
void GameManager::raiseDeadline(int ticks) {
  giventime += ticks;
  traceDeadline(ticks);
}

void GameManager::traceDeadline(int by) {
  if (Trace& trace = context().trace(); trace.on())
    trace.emit("deadline",
               {{"value", static_cast<long long>(giventime)}, {"by", static_cast<long long>(by)}});
}

// Handles one meter reaching its limit: shows the panel and text, sets the faint flag, notes the
// meter in fillbar for ok and halts time. The value is compared for equality, so `limit` must be a
// value the slider really comes to. Without a panel the flag is still set and time still halts.
bool GameManager::meterRanOut(const Ref<Slider>& meter, float limit, const char* text, bool& faint,
                              int which) {
  Slider* slider = meter.get();
  if (!slider || slider->value() != limit) return false;
  UIManage* panel = ui();
  if (panel) {
    panel->barfull();
    if (Text* shown = panel->fillbarText.get()) shown->setText(text);
  }
  faint = true;
  fillbar = which;
  context().clock().setTimeScale(0);
  return true;
}

// Lets update ask for the text every frame without formatting it again. The view points into
// clockShown_ and holds only until a call with other ticks. The empty check forces the first
// formatting, because clockTicks_ starts at 0 and a clock at 0 would otherwise look unchanged.
std::string_view GameManager::clockFor(int ticks) {
  if (clockShown_.empty() || ticks != clockTicks_) {
    clockShown_ = clockText(ticks);
    clockTicks_ = ticks;
  }
  return clockShown_;
}

void GameManager::update() {
  std::string_view display = clockFor(timeCount);
  meterRanOut(hungerS, 0, kHungerText, hungerfaint, 1);
  meterRanOut(toiletS, 1, kToiletText, toiletfaint, 2);
  meterRanOut(coffeeS, 0, kCoffeeText, coffeefaint, 3);
  if (isSurvivalLevel(level_)) {
    // The condition stays true on later frames, so failBool keeps Failed from being called again.
    // raiseDeadline moves the deadline but leaves this flag set.
    if (timeCount >= giventime && !failBool) {
      if (UIManage* panel = ui()) panel->Failed();
      failBool = true;
    }
  } else if (isStoryLevel(level_) && timeCount <= 0) {
    // Held at 0 because the repeating TimeCounter can take it below. The text becomes a plain "0"
    // instead of the "0:0" that clockText gives.
    timeCount = 0;
    display = "0";
    if (!failBool) {
      if (UIManage* panel = ui()) panel->Failed();
      failBool = true;
    }
  }
  // Compared with the label itself, so an unchanged clock sets no text, while a label changed
  // elsewhere is put right.
  if (Text* shown = timeText.get(); shown && shown->text() != display)
    shown->setText(std::string(display));
}

}  // namespace cradle
