/*
 * Turns mouse presses and new touches into taps on tagged scene objects. For each press, update
 * asks markerAt to cast a ray from the screen position and hands any marker it finds to tapMarker,
 * which calls the button component on it.
 */
#include "game/guidance/TouchObject.h"

#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/Tags.h"
#include "game/guidance/InstructionButton.h"

namespace cradle {

namespace {

constexpr int kPrimaryButton = 0;

}  // namespace

const ComponentType& TouchObject::staticType() {
  static const ComponentType type =
      describe<TouchObject>("TouchObject").field("cam", &TouchObject::cam).build();
  return type;
}

void TouchObject::update() {
  Input& input = context().input();
  if (input.pointerButtonDown(kPrimaryButton)) {
    const Vec3 at = input.pointerPosition();
    if (GameObject* marker = markerAt(at.x, at.y)) {
      tapMarker(*marker);
      context().log().info("Something Hit");
    }
  }
  // Only touches in their first phase count, so holding or dragging a finger does not repeat the
  // tap. Several fingers landing together are each handled.
  for (const Touch& touch : input.touches())
    if (touch.phase == TouchPhase::Began)
      if (GameObject* marker = markerAt(touch.x, touch.y)) tapMarker(*marker);
}

// Trigger volumes (the task points) are invisible and never block a tap.
GameObject* TouchObject::markerAt(float x, float y) {
  const Camera* camera = cam.get();
  if (!camera) {
    context().log().warning("TouchObject: no camera on '" + object().path() + "'");
    return nullptr;
  }
  RaycastHit hit;
  // The collider in hit is read only after the cast reports success.
  if (!context().physics().raycastFromScreen(*camera, x, y, hit)) return nullptr;
  GameObject& struck = hit.collider->object();
  // The tag must be on the struck object itself; parents are not searched, and an untagged hit
  // counts as no marker.
  return struck.compareTag(tag::kImageBtn) ? &struck : nullptr;
}

void TouchObject::tapMarker(GameObject& marker) {
  Trace& trace = context().trace();
  if (trace.on()) trace.emit("tap", {{"object", marker.path()}});
  // A tagged object without the component gets a warning, which exposes incomplete scene wiring.
  if (InstructionButton* button = marker.getComponent<InstructionButton>())
    button->ShowInstructionNumber();
  else
    context().log().warning("TouchObject: no InstructionButton on '" + marker.path() + "'");
}

}  // namespace cradle
