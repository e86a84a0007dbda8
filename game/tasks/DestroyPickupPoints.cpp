/*
 * Switches off, at scene start, the pick points listed for the stored level in a small constant
 * table. Levels without a row keep all their points. The component also registers itself in the
 * context as the current instance, before the table is searched.
 */
#include "game/tasks/DestroyPickupPoints.h"

#include <array>
#include <span>
#include <string>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "game/core/PrefKeys.h"

namespace cradle {

namespace {

// The pick points a level leaves out, by index into pickPOints.
struct UnusedPickPoints {
  int level;
  // Only a view: the entries must live in arrays that outlast the row, hence the separate
  // constants below.
  std::span<const int> entries;
};

constexpr int kUnusedOnLevel19[] = {4, 6};
constexpr int kUnusedOnLevel18[] = {0};
constexpr std::array kUnusedByLevel{
    UnusedPickPoints{19, kUnusedOnLevel19},
    UnusedPickPoints{18, kUnusedOnLevel18},
};

}  // namespace

const ComponentType& DestroyPickupPoints::staticType() {
  static const ComponentType type = describe<DestroyPickupPoints>("DestroyPickupPoints")
                                        .field("pickPOints", &DestroyPickupPoints::pickPOints)
                                        .build();
  return type;
}

// Null until some component of this type has started.
DestroyPickupPoints* DestroyPickupPoints::instance(Context& context) {
  return context.global<DestroyPickupPointsInstance>().instance.get();
}

void DestroyPickupPoints::onStart() {
  context().global<DestroyPickupPointsInstance>().instance = this;
  const int level = context().prefs().getInt(prefkey::kLevel);
  for (const UnusedPickPoints& row : kUnusedByLevel) {
    if (row.level != level) continue;
    for (int entry : row.entries) {
      // The size test guards against a scene with a shorter list; a short list and an empty
      // reference both end in the same warning, and the remaining entries are still handled.
      GameObject* pick =
          static_cast<size_t>(entry) < pickPOints.size() ? pickPOints[entry].get() : nullptr;
      if (pick)
        pick->setActive(false);
      else
        context().log().warning("DestroyPickupPoints: no pick point at pickPOints[" +
                                std::to_string(entry) + "] for level " + std::to_string(level));
    }
    // Only the first row for a level is used, so all its entries belong in one row.
    return;
  }
}

}  // namespace cradle
