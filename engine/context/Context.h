#pragma once
// The process context: every process-wide service and piece of state, in one place that a
// test can create fresh. Scene objects reach it through their World; nothing is global.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"

namespace cradle {

class World;
class SceneManager;
class MessageQueue;
class Application;
class AudioSystem;
class PhysicsWorld;
class PictureService;
class UiSystem;

struct ContextOptions {
  std::filesystem::path dataDir;   // folder of the preference file; empty = user's data folder
  std::filesystem::path assetDir;  // scenes, prefabs and other data
  uint32_t seed = 1;
  PrefAccess prefAccess = PrefAccess::Owner;
};

class Context {
 public:
  explicit Context(const ContextOptions& options);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  Clock& clock() { return clock_; }
  Trace& trace() { return trace_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  TypeRegistry& types() { return types_; }
  PrefStore& prefs() { return *prefs_; }
  Scheduler& scheduler() { return scheduler_; }
  Input& input() { return input_; }
  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  MessageQueue& messages() { return *messages_; }
  Application& app() { return *app_; }
  PhysicsWorld& physics() { return *physics_; }
  AudioSystem& audio() { return *audio_; }
  UiSystem& ui() { return *ui_; }
  PictureService& pictures() { return *pictures_; }
  const std::filesystem::path& assetDir() const { return assetDir_; }

  // Process-wide state of the game's scripts (class-level counters, single instances),
  // one value per type, made on first use and kept until the process ends.
  template <class T>
  T& global() {
    // Scripts ask for these every frame: a slot per type, found by a number fixed at the
    // type's first use, not by hashing the type's name.
    static const std::size_t index = nextGlobalIndex();
    if (index >= globals_.size()) globals_.resize(index + 1);
    auto& slot = globals_[index];
    if (!slot) slot = std::shared_ptr<void>(std::make_shared<T>());
    return *static_cast<T*>(slot.get());
  }

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  std::filesystem::path assetDir_;
  Clock clock_;
  Trace trace_{clock_};
  Log log_{trace_};
  Random random_;
  TypeRegistry types_;
  std::unique_ptr<PrefStore> prefs_;
  Scheduler scheduler_{clock_};
  Input input_;
  static std::size_t nextGlobalIndex();
  std::vector<std::shared_ptr<void>> globals_;
  // Torn down first (see the destructor) so dying components still reach every service.
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<MessageQueue> messages_;
  std::unique_ptr<Application> app_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<PictureService> pictures_;
  std::unique_ptr<PhysicsWorld> physics_;
  bool quitRequested_ = false;
};

}  // namespace cradle
