/*
 * Blinks a logo while a delayed call waits to load the menu scene. onStart starts both timers side
 * by side, and showLogo keeps the image and isImgOn in step for the blink loop.
 */
#include "game/frontend/Splash.h"

#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/SceneNames.h"

namespace cradle {

const ComponentType& Splash::staticType() {
  static const ComponentType type = describe<Splash>("Splash")
                                        .field("isImgOn", &Splash::isImgOn)
                                        .field("img", &Splash::img)
                                        .op("Go", &Splash::Go)
                                        .build();
  return type;
}

void Splash::showLogo(bool shown) {
  if (Image* logo = img.get()) logo->setEnabled(shown);
  // Updated even without an image, because blink picks its next wait from this flag.
  isImgOn = shown;
}

void Splash::onStart() {
  showLogo(true);
  invoke("Go", kMenuDelay);
  startSequence(blink());
}

void Splash::Go() {
  context().scenes().load(std::string(scene::kMenu));
}

Routine Splash::blink() {
  for (;;) {
    // The logo shows until 0.4 s, returns at 4.4 s and goes at 4.8 s, shortly before the menu
    // loads at 5 s.
    co_await seconds(isImgOn ? kShownSeconds : kHiddenSeconds);
    showLogo(!isImgOn);
  }
}

}  // namespace cradle
