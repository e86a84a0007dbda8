#include "game/GameTypes.h"

#include "engine/core/ComponentType.h"

namespace cradle {

void registerGameTypes(TypeRegistry& registry) {
  (void)registry;
}

}  // namespace cradle
