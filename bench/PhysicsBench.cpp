// One physics step of a house-sized scene: 200 static boxes (floor, walls, furniture), 50
// static trigger volumes (rooms, stations, pick points) and the mother's capsule walking
// through them.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace cradle
