#pragma once
// The kitchen tap: a carried feeder or pacifier entering its trigger volume is washed while
// the mother waits, the dirty item in her hand is swapped for the clean one, and a wash
// outside the 4-s window of the last one advances the task chain.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec3.h"

namespace cradle {

class RigidbodyFirstPersonController;

class WaterTap final : public Script<WaterTap> {
 public:
  static const ComponentType& staticType();

  // Where the mother stands while she washes the feeder (fits the house scene).
  static constexpr Vec3 kWashingSpot{83.86759f, 2.558012f, 27.75f};
  static constexpr Vec3 kWashingFacing{0, -114.72f, 0};  // euler degrees

  bool washing() const { return wash_; }
  bool advancing() const { return oneTime_; }

  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

  // Item steps and panel hiding, run as delayed calls by name.
  void feeder();
  void pacifier();
  void ControlChangeLevel1919();

  // Timed sequences started by an entry.
  Routine wait();
  Routine Tap();
  Routine waitForNexttask();

 private:
  enum class Item { Feeder, Pacifier };
  void startWashing(const char* itemStep);
  void advanceChain(Item item);
  void playWash();

  Ref<RigidbodyFirstPersonController> body_;
  ObjectRef player_;
  ObjectRef cookingWaitPanel_;
  ObjectRef foodMakeBar_;
  ObjectRef WaterSplash_;
  bool wash_ = false;
  bool oneTime_ = false;
};

}  // namespace cradle
