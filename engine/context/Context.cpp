/*
 * Builds the services of one context in a fixed order and takes them down with the world first.
 * The plain members, such as the clock and trace, exist before the constructor body runs, whereas
 * the services behind pointers appear one by one. A service that receives the context in its
 * constructor must not use one created after it, because that pointer is still null.
 */
#include "engine/context/Context.h"

#include <atomic>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pictures/PictureService.h"
#include "engine/prefs/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"

namespace cradle {

namespace {
// A null pointer is traced as a null value. The last line assumes a string, so a further
// alternative in PrefValue needs its own branch or std::get throws.
TraceValue traceValue(const PrefValue* value) {
  if (!value) return nullptr;
  if (auto* i = std::get_if<int>(value)) return static_cast<long long>(*i);
  if (auto* f = std::get_if<float>(value)) return static_cast<double>(*f);
  return std::get<std::string>(*value);
}
}  // namespace

Context::Context(const ContextOptions& options) : assetDir_(options.assetDir) {
  clock_.attachTrace(&trace_);
  random_.seed(options.seed);
  auto folder = options.dataDir.empty() ? defaultDataFolder() : options.dataDir;
  prefs_ = std::make_unique<PrefStore>(PrefStore::fileIn(folder), log_, options.prefAccess);
  prefs_->setObserver([this](std::string_view key, const PrefValue* value) {
    if (trace_.on()) trace_.emit("pref", {{"key", std::string(key)}, {"value", traceValue(value)}});
  });
  world_ = std::make_unique<World>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  messages_ = std::make_unique<MessageQueue>();
  app_ = std::make_unique<Application>(*this);
  audio_ = std::make_unique<AudioSystem>(*this);
  ui_ = std::make_unique<UiSystem>(*this);
  pictures_ = std::make_unique<PictureService>(*this);
  physics_ = std::make_unique<PhysicsWorld>(*this);
}

// The counter is shared by all contexts, so a type has the same slot number in each of them. Being
// atomic, it hands out distinct numbers even when types are first used on different threads.
std::size_t Context::nextGlobalIndex() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Context::~Context() {
  // Scripts may still write preferences while the world tears down; those writes are kept.
  world_.reset();
  prefs_->saveIfDirty();
  prefs_->flush();
}

}  // namespace cradle
