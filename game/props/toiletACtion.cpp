/*
 * Plays a toilet visit as a timed sequence. An entry by the mother on a listed level freezes her
 * body, starts the toilet routine and shows the toilet meter. After 2 s the routine frees her,
 * tells the GameManager about the visit, swaps the clean toilet for the dirty one and returns the
 * joystick. CleanDirtyToilet swaps the models back 10 s later, which is 12 s after the entry.
 */
#include "game/props/toiletACtion.h"

#include <algorithm>
#include <array>

#include "engine/context/Context.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Slider.h"
#include "game/core/PrefKeys.h"
#include "game/core/Tags.h"
#include "game/props/HandRefill.h"
#include "game/runtime/GameManager.h"

namespace cradle {

namespace {

constexpr std::array kToiletLevels{5, 6, 7, 8, 11, 12, 14, 15, 16, 18, 19, 22, 23, 25};
constexpr double kVisit = 2;        // the mother is held this long
constexpr double kStaysDirty = 10;  // from the end of the visit

constexpr AxisFlags kAllAxes{true, true, true};
constexpr AxisFlags kNoAxis{};

}  // namespace

const ComponentType& toiletACtion::staticType() {
  using T = toiletACtion;
  static const ComponentType type = describe<T>("toiletACtion")
                                        .field("cleanToilet", &T::cleanToilet_)
                                        .field("dirtyToilet", &T::dirtyToilet_)
                                        .field("player", &T::player_)
                                        .field("joystick", &T::joystick_)
                                        .op("toilet", &T::toilet)
                                        .op("CleanDirtyToilet", &T::CleanDirtyToilet)
                                        .build();
  return type;
}

bool toiletACtion::isToiletLevel(int level) {
  // Membership is by exact value: 12 and 14 are toilet levels, 13 is not.
  return std::find(kToiletLevels.begin(), kToiletLevels.end(), level) != kToiletLevels.end();
}

void toiletACtion::onTriggerEnter(Collider& other) {
  // Only the mother herself visits: an item she carries has her body too and would hold her
  // without a visit to end it.
  if (!other.object().compareTag(tag::kPlayer)) return;
  // toilet() uses this reference to free her after the wait, so it has to be set before the
  // sequence starts.
  player_ = &other.object();
  if (!isToiletLevel(context().prefs().getInt(prefkey::kLevel))) return;
  if (!object().compareTag(tag::kToilet)) return;

  if (RigidBody* body = other.attachedRigidBody()) {
    // Freezing both position and rotation stops physics from moving her during the visit; the
    // routine lifts it, so each path that freezes her must also start the routine.
    body->setFreezePosition(kAllAxes);
    body->setFreezeRotation(kAllAxes);
  }
  // Started by its op name, so the text must match the "toilet" entry in staticType.
  startSequence("toilet");
  if (GameManager* manager = GameManager::instance(context()))
    if (Slider* meter = manager->toiletS.get()) meter->object().setActive(true);
}

Routine toiletACtion::toilet() {
  context().log().info("hi");
  props::setShown(joystick_.get(), false);
  co_await seconds(kVisit);
  if (GameObject* mother = player_.get())
    if (auto* body = mother->getComponentInParent<RigidBody>()) {
      body->setFreezePosition(kNoAxis);
      body->setFreezeRotation(kNoAxis);
      // The last call decides the rotation: she can move again on all axes, but rotation stays
      // frozen so that collisions cannot tip her over.
      body->setFreezeRotation(kAllAxes);
    }
  // The GameManager calls come after the release, so a missing manager costs only the meter
  // update; she is already free, and the joystick and models below still change.
  if (GameManager* manager = GameManager::instance(context())) {
    manager->LowToiletSlider();
    manager->whentoilet();
  } else {
    context().log().error("toiletACtion on '" + object().path() + "': there is no GameManager");
  }
  props::setShown(cleanToilet_.get(), false);
  props::setShown(dirtyToilet_.get(), true);
  props::setShown(joystick_.get(), true);
  // Counted from here, not from the entry, so the dirty model shows for the full 10 s.
  invoke("CleanDirtyToilet", kStaysDirty);
}

void toiletACtion::CleanDirtyToilet() {
  props::setShown(cleanToilet_.get(), true);
  props::setShown(dirtyToilet_.get(), false);
}

}  // namespace cradle
