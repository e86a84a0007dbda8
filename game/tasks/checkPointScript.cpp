/*
 * Leads its object along a chain of checkpoints: entering one switches it off, raises `counter`,
 * shows a timed notice and activates the child of checkPointParent at the new index. The final
 * point shows its own notice and leaves `counter` unchanged. Delayed calls go by name, so the
 * strings given to invoke must match the ops registered in staticType.
 */
#include "game/tasks/checkPointScript.h"

#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/core/Tags.h"

namespace cradle {

namespace {

constexpr const char* kGoOnNotice = "去下一个任务点";
constexpr const char* kMadeItNotice = "很好，你做到了。";
constexpr double kNoticeSeconds = 2;
constexpr double kGameCompDelay = 4;

}  // namespace

const ComponentType& checkPointScript::staticType() {
  static const ComponentType type =
      describe<checkPointScript>("checkPointScript")
          .field("checkPointParent", &checkPointScript::checkPointParent)
          .field("counter", &checkPointScript::counter)
          .field("infoImage", &checkPointScript::infoImage)
          .field("infoText", &checkPointScript::infoText)
          .op("infoOff", &checkPointScript::infoOff)
          .op("gameComp", &checkPointScript::gameComp)
          .build();
  return type;
}

void checkPointScript::onStart() {
  context().log().info("Start Counter: " + std::to_string(counter));
  // A parent found by name replaces the one set in the field; if none is found, the field keeps
  // its value.
  if (GameObject* parent = world().find(objname::kCheckPointParent)) checkPointParent = parent;
}

void checkPointScript::onTriggerEnter(Collider& other) {
  context().log().info("Out Counter: " + std::to_string(counter));
  GameObject& entered = other.object();
  if (entered.compareTag(tag::kCheckPoint)) passTaskPoint(entered);
  if (entered.compareTag(tag::kFinalPoint)) passFinalPoint(entered);
}

void checkPointScript::passTaskPoint(GameObject& point) {
  point.setActive(false);
  // Raised before showChainPoint, because the new value is the index of the next child: from 0,
  // the first point passed activates child 1.
  ++counter;
  showNotice(kGoOnNotice);
  context().log().info("In Counter: " + std::to_string(counter) + " Destroyed");
  showChainPoint(counter);
  invoke("infoOff", kNoticeSeconds);
}

void checkPointScript::passFinalPoint(GameObject& point) {
  point.setActive(false);
  showNotice(kMadeItNotice);
  invoke("infoOff", kNoticeSeconds);
  // Due two seconds after infoOff, so the notice is set to close first.
  invoke("gameComp", kGameCompDelay);
  context().log().info("In Counter: " + std::to_string(counter));
}

void checkPointScript::showNotice(const char* text) {
  if (GameObject* panel = infoImage.get()) panel->setActive(true);
  if (Text* notice = infoText.get()) notice->setText(text);
}

void checkPointScript::showChainPoint(int index) {
  GameObject* parent = checkPointParent.get();
  // The sign test must come before the cast, which would turn -1 into a huge index.
  GameObject* next = parent && index >= 0 ? parent->child(static_cast<size_t>(index)) : nullptr;
  if (!next) {
    // Past the end of the chain (or no chain at all): a scene fault, nothing to show.
    context().log().warning("checkPointScript: checkPointParent has no task point " +
                            std::to_string(index));
    return;
  }
  next->setActive(true);
}

void checkPointScript::infoOff() {
  if (GameObject* panel = infoImage.get()) panel->setActive(false);
}

// Completes nothing: the mother's own counter runs the completion.
void checkPointScript::gameComp() {}

}  // namespace cradle
