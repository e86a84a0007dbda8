#include "engine/EngineTypes.h"

#include "engine/core/ComponentType.h"
#include "engine/diagnostics/Probe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

namespace cradle {

void registerEngineTypes(TypeRegistry& registry) {
  registry.add(Button::staticType());
  registry.add(Probe::staticType());
  registry.add(Camera::staticType());
}

}  // namespace cradle
