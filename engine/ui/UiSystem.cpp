#include "engine/ui/UiSystem.h"

namespace cradle {

UiSystem::UiSystem(Context& context) : context_(context) {}
UiSystem::~UiSystem() = default;

}  // namespace cradle
