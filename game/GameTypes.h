#pragma once

namespace cradle {

class TypeRegistry;

// Every script type of the game, for scene files.
void registerGameTypes(TypeRegistry& registry);

}  // namespace cradle
