/*
 * Passes a refill on to the GameManager in three steps: raise the meter, run the matching
 * follow-up, show the slider.
 */
#include "game/props/MeterRefills.h"

#include <string>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/runtime/GameManager.h"

namespace cradle::props {

namespace {

// `refill` serves only as the prefix of the error message. Callers must stop on null, as both
// refills do.
GameManager* runtime(Context& context, const char* refill) {
  GameManager* manager = GameManager::instance(context);
  if (!manager) context.log().error(std::string(refill) + ": there is no GameManager");
  return manager;
}

// An unset slider is skipped silently; the refill itself has been made by then.
void showMeter(const Ref<Slider>& meter) {
  if (Slider* slider = meter.get()) slider->object().setActive(true);
}

}  // namespace

void refillHunger(Context& context) {
  GameManager* manager = runtime(context, "hunger refill");
  if (!manager) return;
  manager->IncreaseHungerSlider();
  manager->wheneat();
  showMeter(manager->hungerS);
}

void refillCoffee(Context& context) {
  GameManager* manager = runtime(context, "coffee refill");
  if (!manager) return;
  manager->IncreasecoffeeSlider();
  manager->whencoffee();
  showMeter(manager->coffeeS);
}

}  // namespace cradle::props
