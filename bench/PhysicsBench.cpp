// One physics step of a house-sized scene: 200 static boxes (floor, walls, furniture), 50
// static trigger volumes (rooms, stations, pick points) and the mother's capsule walking
// through them; and of a small room: a floor, the capsule, 20 dynamic boxes kept awake and
// 50 trigger volumes.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BareBulletWorld.h"
#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;

class House {
 public:
  House()
      : folder_(fs::temp_directory_path() /
                ("cradle-physics-bench-" + std::to_string(::getpid()))) {
    ContextOptions options;
    options.dataDir = folder_;
    context_ = std::make_unique<Context>(options);
    World& world = context_->world();
    auto boxAt = [&](const std::string& name, Vec3 position, Vec3 size, bool trigger) {
      GameObject* o = world.createObject(name);
      o->transform().setPosition(position);
      auto* box = o->addComponent<BoxCollider>();
      box->setSize(size);
      box->setTrigger(trigger);
    };
    boxAt("Floor", {0, -0.5f, 0}, {40, 1, 40}, false);
    // A 10 x 10 grid of cells, each with a wall and (but one) a piece of furniture.
    for (int i = 0; i < 100; ++i) {
      const float x = -18 + 4.f * (i % 10), z = -18 + 4.f * (i / 10);
      if (i % 2 == 0)
        boxAt("WallX", {x, 1.25f, z - 2}, {3, 2.5f, 0.2f}, false);
      else
        boxAt("WallZ", {x - 2, 1.25f, z}, {0.2f, 2.5f, 3}, false);
      if (i < 99) boxAt("Furniture", {x + 1, 0.4f, z + 1}, {0.8f, 0.8f, 0.8f}, false);
      if (i % 2 == 0) boxAt("Room", {x, 1, z}, {3.6f, 2, 3.6f}, true);
    }
    GameObject* mother = world.createObject("Mother");
    auto* capsule = mother->addComponent<CapsuleCollider>();
    capsule->setRadius(0.3f);
    capsule->setHeight(1.8f);
    capsule->setCenter({0, 0.9f, 0});
    body_ = mother->addComponent<RigidBody>();
    body_->setFreezeRotation({true, true, true});
    mother->transform().setPosition({-17, 0, -17});
  }
  ~House() {
    context_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // She walks diagonally across the house and starts over every 20 s.
  void step() {
    if (++steps_ % 1000 == 0) body_->object().transform().setPosition({-17, 0, -17});
    body_->setVelocity({1, body_->velocity().y, 0.9f});
    context_->physics().step(0.02);
  }

 private:
  fs::path folder_;
  std::unique_ptr<Context> context_;
  RigidBody* body_ = nullptr;
  long long steps_ = 0;
};

void BM_HouseStep(benchmark::State& state) {
  House house;
  for (int i = 0; i < 50; ++i)
    house.step();
  for (auto _ : state)
    house.step();
}
BENCHMARK(BM_HouseStep)->Unit(benchmark::kMicrosecond);

class BoxRoom {
 public:
  BoxRoom()
      : folder_(fs::temp_directory_path() / ("cradle-boxes-bench-" + std::to_string(::getpid()))) {
    ContextOptions options;
    options.dataDir = folder_;
    context_ = std::make_unique<Context>(options);
    World& world = context_->world();
    auto boxAt = [&](const std::string& name, Vec3 position, Vec3 size) {
      GameObject* o = world.createObject(name);
      o->transform().setPosition(position);
      auto* box = o->addComponent<BoxCollider>();
      box->setSize(size);
      return box;
    };
    boxAt("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // 20 crates in a 5 x 4 grid, dropped from a little height.
    for (int i = 0; i < 20; ++i) {
      BoxCollider* crate =
          boxAt("Crate", {-4 + 2.f * (i % 5), 0.6f, -3 + 2.f * (i / 5)}, {0.5f, 0.5f, 0.5f});
      crates_.push_back(crate->object().addComponent<RigidBody>());
    }
    // 50 trigger volumes in a 10 x 5 grid.
    for (int i = 0; i < 50; ++i)
      boxAt("Zone", {-9 + 2.f * (i % 10), 1, -5 + 2.f * (i / 10)}, {1.5f, 2, 1.5f})
          ->setTrigger(true);
    GameObject* mother = world.createObject("Mother");
    auto* capsule = mother->addComponent<CapsuleCollider>();
    capsule->setRadius(0.3f);
    capsule->setHeight(1.8f);
    capsule->setCenter({0, 0.9f, 0});
    mother->transform().setPosition(kStart);
    body_ = mother->addComponent<RigidBody>();
    body_->setFreezeRotation({true, true, true});
  }
  ~BoxRoom() {
    context_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  Context& context() { return *context_; }
  const std::vector<RigidBody*>& crates() const { return crates_; }
  RigidBody& mother() { return *body_; }

  // She walks through the crates, back to the start every 10 s.
  void step(bool wakeCrates) {
    if (++steps_ % kStepsPerWalk == 0) body_->object().transform().setPosition(kStart);
    body_->setVelocity({kWalk.x, body_->velocity().y, kWalk.z});
    if (wakeCrates)
      for (RigidBody* crate : crates_)
        crate->wakeUp();
    context_->physics().step(kStep);
  }

  static constexpr Vec3 kStart{-5, 0, -4};
  static constexpr Vec3 kWalk{1, 0, 0.6f};
  static constexpr long long kStepsPerWalk = 500;
  static constexpr double kStep = 0.02;

 private:
  fs::path folder_;
  std::unique_ptr<Context> context_;
  std::vector<RigidBody*> crates_;
  RigidBody* body_ = nullptr;
  long long steps_ = 0;
};

// The same room straight in Bullet, driven the same way.
class BareBoxRoom {
 public:
  explicit BareBoxRoom(BoxRoom& room)
      : world_(room.context()), mother_(world_.body(room.mother())) {
    for (RigidBody* crate : room.crates())
      crates_.push_back(&world_.body(*crate));
  }

  void step(bool wakeCrates) {
    if (++steps_ % BoxRoom::kStepsPerWalk == 0) {
      const Vec3 p = BoxRoom::kStart;
      mother_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    }
    mother_.activate(true);
    mother_.setLinearVelocity(
        btVector3(BoxRoom::kWalk.x, mother_.getLinearVelocity().y(), BoxRoom::kWalk.z));
    if (wakeCrates)
      for (btRigidBody* crate : crates_)
        crate->activate(true);
    world_.step(BoxRoom::kStep);
  }

 private:
  BareBulletWorld world_;
  btRigidBody& mother_;
  std::vector<btRigidBody*> crates_;
  long long steps_ = 0;
};

double since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

// Argument 1: every crate is kept awake (all 20 resting on the floor and simulated);
// 0: they fall asleep once settled, as they would in a room.
void BM_BoxRoomStepBesideBareBullet(benchmark::State& state) {
  const bool awake = state.range(0) != 0;
  BoxRoom room;
  BareBoxRoom bare(room);
  for (int i = 0; i < 50; ++i) {
    room.step(awake);
    bare.step(awake);
  }
  double engineUs = 0, bareUs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    room.step(awake);
    engineUs += since(start);
    start = std::chrono::steady_clock::now();
    bare.step(awake);
    bareUs += since(start);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["engine_us"] = engineUs / n;
  state.counters["bullet_us"] = bareUs / n;
  state.counters["ratio"] = engineUs / bareUs;
}
BENCHMARK(BM_BoxRoomStepBesideBareBullet)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cradle
