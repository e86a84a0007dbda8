/*
 * Advances a bar each frame and, once it is full, requests a single scene load. While the bar
 * fills, update keeps remembering the selected button, and destination compares that button's name
 * with two configured names before falling back to the stored level.
 */
#include "game/frontend/LoadingSlider.h"

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"

namespace cradle {

const ComponentType& LoadingSlider::staticType() {
  static const ComponentType type = describe<LoadingSlider>("LoadingSlider")
                                        .field("loadingSlider", &LoadingSlider::loadingSlider)
                                        .field("amount", &LoadingSlider::amount)
                                        .field("backbtn", &LoadingSlider::backbtn)
                                        .field("survival", &LoadingSlider::survival)
                                        .field("selected", &LoadingSlider::selected)
                                        .field("myScript", &LoadingSlider::myScript)
                                        .build();
  return type;
}

// The level's own scene by default, so a stored survival level never opens the story scene.
std::string LoadingSlider::destination() const {
  const GameObject* last = selected.get();
  const std::string name = last ? last->name() : std::string();
  // With myScript set, both name checks are skipped and only the stored level decides.
  if (!myScript && name == survival) return std::string(scene::kSurvivalMode);
  if (!myScript && name == backbtn) return std::string(scene::kMenu);
  return std::string(scene::forLevel(context().prefs().getInt(prefkey::kLevel)));
}

void LoadingSlider::update() {
  Slider* bar = loadingSlider.get();
  if (!bar || loadRequested_) return;
  // At 0.5 per second, a frame of 0.02 s adds 0.01, so a range of 0 to 1 takes 100 such frames.
  bar->setValue(bar->value() + amount * static_cast<float>(context().clock().realDeltaTime()));
  // An empty selection does not overwrite the remembered button, so the choice survives a later
  // deselection.
  if (ObjectRef last = context().ui().selected()) selected = last;
  if (bar->value() >= bar->maxValue()) {
    // Stays set, so later updates return early and the full bar does not request the load again.
    loadRequested_ = true;
    context().scenes().load(destination());
  }
}

}  // namespace cradle
