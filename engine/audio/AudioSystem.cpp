/*
 * Stands between the sources and the mixer: it loads clips by name, controls voices and owns the
 * back end that pulls the mixed sound. The back end is synced before a voice is started, stopped,
 * changed or queried, so that the mixer has reached the present by then. The null back end fills
 * in when no other is given or the given one fails to open.
 */
#include "engine/audio/AudioSystem.h"

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace cradle {

namespace {
// A name is a path below the sounds folder: never absolute, never climbing out of it.
bool isValidClipName(std::string_view name) {
  if (name.empty()) return false;
  const std::filesystem::path path(name);
  // The root name is tested separately because a Windows path such as "C:steps" names a drive
  // without being absolute.
  if (path.is_absolute() || path.has_root_name()) return false;
  // Whole path parts are compared: "ui/click" and "a..b" pass, "ui/../click" does not.
  for (const auto& part : path)
    if (part == ".." || part == ".") return false;
  return true;
}
}  // namespace

AudioSystem::AudioSystem(Context& context)
    : context_(context), backend_(std::make_unique<NullAudioBackend>(context.clock())) {
  backend_->open(mixer_);
}

AudioSystem::~AudioSystem() {
  // Must happen in the destructor body, while mixer_ still exists, since a device thread may pull
  // from it until close returns.
  backend_->close();
}

bool AudioSystem::useBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<NullAudioBackend>(context_.clock());
  // The outgoing back end first brings the mixer up to date, then closes before the new one opens,
  // so two never pull from the mixer at once. It is not reopened if the new one fails.
  backend_->sync();
  backend_->close();
  std::string error = backend->open(mixer_);
  if (error.empty()) {
    backend_ = std::move(backend);
    return true;
  }
  context_.log().error("audio: the " + std::string(backend->name()) +
                       " back end failed to open: " + error + "; continuing without sound");
  backend_ = std::make_unique<NullAudioBackend>(context_.clock());
  backend_->open(mixer_);
  return false;
}

const AudioClip* AudioSystem::clip(std::string_view name) {
  if (auto found = clips_.find(name); found != clips_.end()) return found->second.get();
  // The slot is made before the checks, so a failure leaves a null entry. Later requests for that
  // name return nullptr from the lookup above, without another read or log line.
  std::unique_ptr<AudioClip>& slot = clips_[std::string(name)];
  if (!isValidClipName(name)) {
    context_.log().error("audio: bad clip name '" + std::string(name) +
                         "' (a file stem under sounds/)");
    return nullptr;
  }
  const auto file = context_.assetDir() / "sounds" / (std::string(name) + ".wav");
  ClipResult loaded = loadAudioClip(file, std::string(name));
  if (!loaded.clip) {
    context_.log().error("audio: cannot load clip '" + std::string(name) + "': " + loaded.error);
  } else if (loaded.clip->frameCount() == 0) {
    context_.log().error("audio: clip '" + std::string(name) + "' (" + file.string() +
                         ") holds no samples");
  } else {
    slot = std::move(loaded.clip);
  }
  return slot.get();
}

namespace {
// Visits an object's own sources before those of its children, to any depth.
template <class F>
void forEachSource(const GameObject& object, F&& f) {
  for (const auto& c : object.components())
    if (const auto* source = componentAs<AudioSource>(c.get())) f(*source);
  for (const auto& child : object.children())
    forEachSource(*child, f);
}
}  // namespace

// The returned clips are ignored: the calls fill the cache, so that the file reads and any load
// errors come now and not at the first play.
void AudioSystem::preloadClipsOf(const World& world) {
  for (const auto& root : world.roots())
    forEachSource(*root, [&](const AudioSource& source) {
      if (!source.clip().empty()) clip(source.clip());
    });
}

VoiceId AudioSystem::play(const AudioClip& clip, const GameObject& from, VoiceSettings settings) {
  backend_->sync();
  const VoiceId id = mixer_.play(clip, settings);
  if (id) traceSound(clip, from);
  return id;
}

// While paused, a shot is dropped, not queued, and the caller gets 0. It is still traced if the
// clip has frames, so the trace shows the request even though no voice exists.
VoiceId AudioSystem::playOneShot(const AudioClip& clip, const GameObject& from,
                                 VoiceSettings settings) {
  if (!mixer_.paused()) return play(clip, from, settings);
  if (clip.frameCount() > 0) traceSound(clip, from);
  return 0;
}

void AudioSystem::traceSound(const AudioClip& clip, const GameObject& from) {
  // Tested first so that the path and the event fields are built only when tracing is on.
  if (context_.trace().on())
    context_.trace().emit("sound", {{"path", from.path()}, {"clip", clip.name()}});
}

void AudioSystem::stop(VoiceId id) {
  backend_->sync();
  mixer_.stop(id);
}

void AudioSystem::configure(VoiceId id, VoiceSettings settings) {
  backend_->sync();
  mixer_.configure(id, settings);
}

bool AudioSystem::isPlaying(VoiceId id) {
  backend_->sync();
  return mixer_.playing(id);
}

size_t AudioSystem::voiceCount() {
  backend_->sync();
  return mixer_.voiceCount();
}

void AudioSystem::setPaused(bool paused) {
  backend_->sync();
  mixer_.setPaused(paused);
}

}  // namespace cradle
