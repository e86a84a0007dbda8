#include "game/character/GroundProbe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/PhysicsWorld.h"

namespace cradle {

namespace {

constexpr int kRingRays = 8;
constexpr float kRingAt = 0.9f;  // of the radius: rim rays that still start inside the body

}  // namespace

bool sweepDown(PhysicsWorld& physics, Vec3 centre, float radius, float distance, RaycastHit& hit) {
  if (!(distance >= 0) || !(radius >= 0)) return false;
  bool found = false;
  auto probe = [&](Vec3 offset) {
    const float aside = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    // How far below the sphere's centre its underside lies at this offset.
    const float underside = std::sqrt(std::max(radius * radius - aside * aside, 0.f));
    RaycastHit ray;
    if (!physics.raycast(centre + offset, {0, -1, 0}, distance + underside, ray)) return;
    const float travelled = std::max(ray.distance - underside, 0.f);
    if (found && travelled >= hit.distance) return;
    found = true;
    hit = ray;
    hit.distance = travelled;
  };
  probe({});
  for (int i = 0; i < kRingRays; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRingRays;
    probe({radius * kRingAt * std::cos(angle), 0, radius * kRingAt * std::sin(angle)});
  }
  return found;
}

}  // namespace cradle
