/*
 * Hands the registry the type descriptors of the engine's built-in components, from animation and
 * audio to physics, rendering, UI and diagnostics. It holds no state of its own: each call asks a
 * class for its staticType() and passes the result to add(). A new built-in component needs its
 * header included above and its own line in the function below.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/diagnostics/AxisWalker.h"
#include "engine/diagnostics/PrefChurn.h"
#include "engine/diagnostics/Probe.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace cradle {

// Animator and ClipAnimation build their descriptor inside staticType() on the first call, so this
// call may be what creates them.
void registerEngineTypes(TypeRegistry& registry) {
  registry.add(Animator::staticType());
  registry.add(ClipAnimation::staticType());
  registry.add(AudioSource::staticType());
  registry.add(Button::staticType());
  registry.add(Probe::staticType());
  registry.add(AxisWalker::staticType());
  registry.add(PrefChurn::staticType());
  registry.add(RigidBody::staticType());
  registry.add(BoxCollider::staticType());
  registry.add(SphereCollider::staticType());
  registry.add(CapsuleCollider::staticType());
  registry.add(Camera::staticType());
  registry.add(MeshRenderer::staticType());
  registry.add(Light::staticType());
  registry.add(Canvas::staticType());
  registry.add(UiRect::staticType());
  registry.add(Text::staticType());
  registry.add(Image::staticType());
  registry.add(Slider::staticType());
}

}  // namespace cradle
