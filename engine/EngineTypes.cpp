#include "engine/EngineTypes.h"

#include "engine/core/ComponentType.h"
#include "engine/diagnostics/Probe.h"
#include "engine/ui/Button.h"

namespace cradle {

void registerEngineTypes(TypeRegistry& registry) {
  registry.add(Button::staticType());
  registry.add(Probe::staticType());
}

}  // namespace cradle
