#pragma once
// A level with the direction arrow at the origin, the six tagged task points, the final
// point and the starting marker, each in its own compass direction, so that the direction
// the arrow faces names its target.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/World.h"
#include "game/core/PrefKeys.h"
#include "game/core/Tags.h"
#include "game/guidance/ArrowRotator.h"
#include "tests/support/TestContext.h"

namespace cradle::test {

class ArrowLevel : public ::testing::Test {
 public:
  static constexpr int kPointCount = 6;
  static constexpr double kFrame = 1.0 / 64;

  // Builds the level; a task point whose bit is clear in `tagged` is never made.
  void build(int level, unsigned tagged = 0b111111) {
    ctx->prefs().setInt(prefkey::kLevel, level);
    constexpr std::array<std::string_view, kPointCount> tags{
        tag::kPoint, tag::kPoint1, tag::kPoint2, tag::kPoint3, tag::kPoint4, tag::kPoint5};
    for (int i = 0; i < kPointCount; ++i) {
      if (!(tagged & (1u << i))) continue;
      points[i] = placed(std::string(tags[i]), i);
      points[i]->setTag(std::string(tags[i]));
    }
    finalPoint = placed("FPoint", 6);
    stepPoint = placed("StepPoint", 7);
    stepPoint->setActive(false);
    GameObject* arrowObject = ctx.world().createObject("Arrow");
    // Between two compass directions: faces nothing until it first turns.
    arrowObject->transform().setEulerAngles({0, 22.5f, 0});
    arrow = arrowObject->addComponent<ArrowRotator>();
    arrow->FPoint = finalPoint;
    arrow->stepPoint = stepPoint;
  }

  // The object the arrow's forward axis points at, or "none".
  std::string faced() {
    const Vec3 forward = arrow->object().transform().forward();
    for (GameObject* o : all())
      if (o && dot(forward, o->transform().position().normalized()) > 0.999f) return o->name();
    return "none";
  }

  void onlyActive(unsigned mask) {
    for (int i = 0; i < kPointCount; ++i)
      if (points[i]) points[i]->setActive((mask & (1u << i)) != 0);
  }

  TestContext ctx;
  std::array<GameObject*, kPointCount> points{};
  GameObject* finalPoint = nullptr;
  GameObject* stepPoint = nullptr;
  ArrowRotator* arrow = nullptr;

 private:
  // Eight compass directions, 45 degrees apart, 10 m out.
  GameObject* placed(const std::string& name, int direction) {
    GameObject* o = ctx.world().createObject(name);
    const float angle = static_cast<float>(direction) * std::numbers::pi_v<float> / 4;
    o->transform().setPosition({10 * std::sin(angle), 0, 10 * std::cos(angle)});
    return o;
  }
  std::array<GameObject*, kPointCount + 2> all() {
    return {points[0], points[1], points[2],  points[3],
            points[4], points[5], finalPoint, stepPoint};
  }
};

}  // namespace cradle::test
