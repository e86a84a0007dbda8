// The physics of "GamePlay 3" (level 0's house, every collider of the scene file): one
// engine step beside a bare Bullet world built from the same shapes, and the mother's
// ground-check cast alone. In both worlds she walks across the floor, back to her spawn
// every 20 s.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BareBulletWorld.h"
#include "engine/EngineTypes.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Host.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;

constexpr double kStep = 0.02;
constexpr long long kStepsPerWalk = 1000;
const Vec3 kWalk{1, 0, 0.9f};

// "GamePlay 3" loaded with every script type; only its physics is stepped.
class GamePlayHouse {
 public:
  GamePlayHouse() : folder_(fs::temp_directory_path() / ("cradle-gp-bench-" + pid())) {
    ContextOptions options;
    options.assetDir = CRADLE_ASSET_DIR;
    options.dataDir = folder_;
    context_ = std::make_unique<Context>(options);
    context_->log().setListener([](LogLevel, std::string_view) {});
    registerEngineTypes(context_->types());
    registerGameTypes(context_->types());
    installHost(*context_, std::make_shared<DesktopHost>(*context_, DesktopHostSettings{}));
    context_->prefs().setInt("Level", 0);
    context_->scenes().loadNow("GamePlay 3");
    mother_ = context_->world().findPath("Mother");
    body_ = mother_->getComponent<RigidBody>();
    capsule_ = mother_->getComponent<CapsuleCollider>();
    spawn_ = mother_->transform().position();
  }
  ~GamePlayHouse() {
    context_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  Context& context() { return *context_; }
  GameObject& mother() { return *mother_; }
  RigidBody& body() { return *body_; }
  const CapsuleCollider& capsule() const { return *capsule_; }
  Vec3 spawn() const { return spawn_; }

  void step() {
    if (++steps_ % kStepsPerWalk == 0) mother_->transform().setPosition(spawn_);
    body_->setVelocity({kWalk.x, body_->velocity().y, kWalk.z});
    context_->physics().step(kStep);
  }

 private:
  static std::string pid() { return std::to_string(::getpid()); }

  fs::path folder_;
  std::unique_ptr<Context> context_;
  GameObject* mother_ = nullptr;
  RigidBody* body_ = nullptr;
  CapsuleCollider* capsule_ = nullptr;
  Vec3 spawn_;
  long long steps_ = 0;
};

// Her walk in the bare world.
class BareHouse {
 public:
  explicit BareHouse(GamePlayHouse& house)
      : world_(house.context()), mother_(world_.body(house.body())), spawn_(house.spawn()) {}

  void step() {
    if (++steps_ % kStepsPerWalk == 0)
      mother_.setWorldTransform(
          btTransform(btQuaternion::getIdentity(), btVector3(spawn_.x, spawn_.y, spawn_.z)));
    mother_.activate(true);
    mother_.setLinearVelocity(btVector3(kWalk.x, mother_.getLinearVelocity().y(), kWalk.z));
    world_.step(kStep);
  }

 private:
  BareBulletWorld world_;
  btRigidBody& mother_;
  Vec3 spawn_;
  long long steps_ = 0;
};

double since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

// Alternates one engine step and one bare step, so both see the same machine load.
void BM_GamePlayStepBesideBareBullet(benchmark::State& state) {
  GamePlayHouse house;
  BareHouse bare(house);
  for (int i = 0; i < 50; ++i) {
    house.step();
    bare.step();
  }
  double engineUs = 0, bareUs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    house.step();
    engineUs += since(start);
    start = std::chrono::steady_clock::now();
    bare.step();
    bareUs += since(start);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["engine_us"] = engineUs / n;
  state.counters["bullet_us"] = bareUs / n;
  state.counters["ratio"] = engineUs / bareUs;
}
BENCHMARK(BM_GamePlayStepBesideBareBullet)->Unit(benchmark::kMicrosecond);

// The controller's cast: a sphere a little thinner than her capsule, from its centre down
// past its bottom, skipping her own body.
void BM_GroundCheckCast(benchmark::State& state) {
  GamePlayHouse house;
  for (int i = 0; i < 50; ++i)
    house.step();
  const CapsuleCollider& capsule = house.capsule();
  const float radius = capsule.radius() * 0.9f;
  const float distance = capsule.height() / 2 - capsule.radius() + 0.1f;
  PhysicsWorld& physics = house.context().physics();
  const Vec3 centre = house.mother().transform().transformPoint(capsule.center());
  bool grounded = false;
  for (auto _ : state) {
    RaycastHit hit;
    grounded = physics.sphereCast(centre, radius, {0, -1, 0}, distance, hit, QueryTriggers::Ignore,
                                  &house.body());
    benchmark::DoNotOptimize(hit);
  }
  state.counters["grounded"] = grounded;
}
BENCHMARK(BM_GroundCheckCast)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace cradle
