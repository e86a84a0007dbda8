#include "engine/audio/AudioSystem.h"

namespace cradle {

AudioSystem::AudioSystem(Context& context) : context_(context) {}
AudioSystem::~AudioSystem() = default;

}  // namespace cradle
