#pragma once
// The direction arrow: every frame it turns its forward axis towards where the mother
// should go next: the starting marker while `stepTrigger` is set, else the first active
// task point of the level's list, else the final point `FPoint`. The task points are found
// by their tags "Point", "Point1" .. "Point5" once, when the scene starts.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/prefs/CachedPref.h"
#include "game/core/PrefKeys.h"

namespace cradle {

class ArrowRotator final : public Script<ArrowRotator> {
 public:
  static const ComponentType& staticType();

  // How many task points the arrow of `level` follows by tag ("Point" .. "Point<n-1>"),
  // 0 when it follows the first one only. Every tag of such a list must be in the scene.
  static int pointListLength(int level);
  static std::string_view pointTag(int index);

  // The object the arrow faces this frame for the stored level, or null (keep orientation).
  GameObject* target(int level);

  void onStart() override;
  void update() override;

  ObjectRef point;
  ObjectRef FPoint;
  ObjectRef stepPoint;
  ObjectRef point1;
  ObjectRef point2;
  ObjectRef point3;
  ObjectRef point4;
  ObjectRef point5;
  bool stepTrigger = false;

 private:
  GameObject* taskPoint(int index) const;
  void faceTowards(const GameObject& goal);

  CachedPrefInt level_{prefkey::kLevel};
};

}  // namespace cradle
