#pragma once
// The level runtime of a gameplay scene: sets the level up from the stored level number,
// runs the level clock (ticks of 0.7 s) and the needs meters, and reports a run-out meter
// or a run-down clock to the in-level interface.
//
// The data members carry the names the scenes and the other scripts use; they are public
// because the task steps, appliances and the interface read and write them directly.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace cradle {

class AudioSource;
class ComponentType;
class Context;
class FinishPointScript;
class Slider;
class Text;
class UIManage;
struct LevelRow;

class GameManager final : public Script<GameManager> {
 public:
  static const ComponentType& staticType();

  // The single instance (`Myinstance`), nullptr when there is none.
  static GameManager* instance(Context& context);

  // The level this scene set up, or -1 before set-up or when the stored level was invalid.
  int level() const { return level_; }
  // The interface this manager talks to: its reference, else the single instance.
  UIManage* ui() const;

  // Operations (registered under these names).
  void CloudPanel();
  void hungerSLider();
  void toiletSlider();
  void coffeeSlider();
  void IncreaseHungerSlider();
  void LowToiletSlider();
  void IncreasecoffeeSlider();
  void wheneat() { hungerfaint = false; }
  void whentoilet() { toiletfaint = false; }
  void whencoffee() { coffeefaint = false; }
  void ok();
  void LightPanelOn();
  void LightPanelOFF();
  void HusbandActivate();
  void TimeCounter();
  void Timer();
  // Moves the survival deadline by `ticks` (task steps, a revive), as a trace event too.
  void raiseDeadline(int ticks);

  void onCreate() override;
  void onStart() override;
  void update() override;

  ObjectRef cloudPanel;
  ObjectRef feedercloud, diapercloud, pacifiercloud, purpleDuckToy, YellowDuckToycloud,
      yellowBallCloud, purpleBallCloud, elephantcloud, couchCloud, vacuumCloud, swing;
  ObjectRef machine;
  std::vector<ObjectRef> levels;
  std::vector<ObjectRef> momSpawner;
  Ref<Text> basketpoint;
  ObjectRef momPlayer;
  Ref<Slider> hungerS, toiletS, coffeeS;
  ObjectRef basket;
  Ref<FinishPointScript> finishPoint;
  std::vector<ObjectRef> FinishPointSpawner;
  ObjectRef throwbutton;
  int timeCount = 0;
  Ref<Text> timeText;
  bool hungerfaint = false;
  bool coffeefaint = false;
  bool toiletfaint = false;
  bool failBool = false;
  Ref<UIManage> uiManage;
  ObjectRef lightpanel;
  int countbasket = 0;
  Ref<AudioSource> audioSource;
  ObjectRef babycry;
  int giventime = 0;
  int totaltime = 0;
  int fillbar = 0;

 private:
  void traceDeadline(int by);
  Slider* meterByTag(std::string_view tag, float startValue);
  void placeForLevel(int level);
  void applyRow(const LevelRow& row);
  void startMeter(Ref<Slider>& meter, bool exhausted, const char* op, double delay, double period,
                  bool ignoreExhausted);
  void stepMeter(Ref<Slider>& meter, float normalStep);
  bool meterRanOut(const Ref<Slider>& meter, float limit, const char* text, bool& faint, int which);
  bool textPanelShown() const;
  // The clock text of `ticks`, formatted again only when the ticks changed.
  std::string_view clockFor(int ticks);

  int level_ = -1;
  int clockTicks_ = 0;
  std::string clockShown_;  // empty until the first frame
};

}  // namespace cradle
