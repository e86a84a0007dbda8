#pragma once
// The footprint trail: up to seven segments of footprints that show the mother where to
// walk. Enabling the trail object shows the entry segment on the levels that use a trail;
// each frame a per-level rule moves the trail one segment on when the shared FootOutBool
// and the step number `next` ask for it.
//
// The trail follows the task chain: every task point the mother passes (her counter rising)
// flips FootOutBool to the parity of the points passed, one point per frame, so after k
// points the trail stands at step k and shows the segment that leads to point k. Segment
// order: footInArray, footOutArray, foot3 .. foot7.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/prefs/CachedPref.h"
#include "game/core/PrefKeys.h"

namespace cradle {

class Context;

class footIndicator final : public Script<footIndicator> {
 public:
  static constexpr int kSegmentCount = 7;

  static const ComponentType& staticType();
  // One value shared by every trail of the process.
  static bool& FootOutBool(Context& context);

  void onEnable() override;
  void update() override;

  std::vector<ObjectRef> footInArray;
  std::vector<ObjectRef> footOutArray;
  std::vector<ObjectRef> foot3;
  std::vector<ObjectRef> foot4;
  std::vector<ObjectRef> foot5;
  std::vector<ObjectRef> foot6;
  std::vector<ObjectRef> foot7;
  int next = 0;

 private:
  std::vector<ObjectRef>& segment(int index);
  // Shows or hides every footprint of a segment in order; false at a missing footprint,
  // which is reported once per segment.
  bool setSegmentShown(int index, bool shown);
  void followTaskChain();
  void applySteppingRule(int level);

  int passesSeen_ = 0;  // task points of the mother's counter already fed to the trail
  std::array<bool, kSegmentCount> reportedMissing_{};
  CachedPrefInt level_{prefkey::kLevel};
};

// Process-wide state of the trails.
struct FootIndicatorShared {
  bool FootOutBool = false;
};

}  // namespace cradle
