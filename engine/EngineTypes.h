#pragma once

namespace cradle {

class TypeRegistry;

// The component types the engine itself provides to scene files.
void registerEngineTypes(TypeRegistry& registry);

}  // namespace cradle
