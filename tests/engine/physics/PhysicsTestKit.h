#pragma once
// Small scenes for the physics tests, built in code: objects with colliders and bodies, a
// script that writes every physics notification its object gets, and steps of 0.02 s.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestContext.h"

namespace cradle::test {

using Lines = std::vector<std::string>;

// Lines "Receiver event Other" ("Gate enter Walker"), kept per context.
struct ContactLines {
  Lines lines;
  // Runs after a line is written; keyed by the line.
  std::map<std::string, std::function<void(Component&)>> hooks;
  Lines take() {
    Lines out = std::move(lines);
    lines.clear();
    return out;
  }
};

class ContactLog : public Script<ContactLog> {
 public:
  static const ComponentType& staticType() {
    static const ComponentType type = describe<ContactLog>("ContactLog").build();
    return type;
  }
  void onTriggerEnter(Collider& other) override { write("enter", other); }
  void onTriggerExit(Collider& other) override { write("exit", other); }
  void onCollisionEnter(Collider& other) override { write("collision", other); }

 private:
  void write(const std::string& event, Collider& other) {
    auto& log = context().global<ContactLines>();
    std::string line = object().name() + " " + event + " " + other.object().name();
    log.lines.push_back(line);
    if (auto it = log.hooks.find(line); it != log.hooks.end()) {
      auto hook = it->second;
      hook(*this);
    }
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // An object at a world position with a ContactLog.
  GameObject* object(const std::string& name, Vec3 position, GameObject* parent = nullptr) {
    GameObject* o = ctx.world().createObject(name, parent);
    o->transform().setPosition(position);
    o->addComponent<ContactLog>();
    return o;
  }
  BoxCollider* box(GameObject* o, Vec3 size, bool trigger = false) {
    auto* c = o->addComponent<BoxCollider>();
    c->setSize(size);
    c->setTrigger(trigger);
    return c;
  }
  CapsuleCollider* capsule(GameObject* o, float radius, float height, Vec3 center = {}) {
    auto* c = o->addComponent<CapsuleCollider>();
    c->setRadius(radius);
    c->setHeight(height);
    c->setCenter(center);
    return c;
  }
  RigidBody* body(GameObject* o, bool gravity = true, bool kinematic = false) {
    auto* b = o->addComponent<RigidBody>();
    b->setUseGravity(gravity);
    b->setKinematic(kinematic);
    return b;
  }
  // A 20 x 1 x 20 floor whose top is at y = 0.
  GameObject* floor() {
    GameObject* f = object("Floor", {0, -0.5f, 0});
    box(f, {20, 1, 20});
    return f;
  }
  // A capsule body 1.8 high and 0.3 across, standing with its feet at `feet`.
  RigidBody* walker(Vec3 feet, bool gravity = false, const std::string& name = "Walker") {
    GameObject* o = object(name, feet);
    capsule(o, 0.3f, 1.8f, {0, 0.9f, 0});
    return body(o, gravity);
  }

  void steps(int n) { ctx.frames(n, 0.02); }
  // Steps until the predicate holds, at most `limit` steps; returns the steps taken.
  int stepUntil(const std::function<bool()>& done, int limit = 500) {
    for (int i = 1; i <= limit; ++i) {
      steps(1);
      if (done()) return i;
    }
    return -1;
  }
  Lines take() { return contacts().take(); }
  ContactLines& contacts() { return ctx->global<ContactLines>(); }
  PhysicsWorld& physics() { return ctx->physics(); }

  TestContext ctx;
};

}  // namespace cradle::test
