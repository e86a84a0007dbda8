#pragma once
// The drain that swallows pampers (the vacuum nozzle): on levels 13 and 17 each pamper
// (tag "Pamper") entering its trigger volume disappears and takes 2 from that level's
// counter; the level ends 1 s after the counter runs out.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class pipe final : public Script<pipe> {
 public:
  static const ComponentType& staticType();

  int diaper() const { return diaper_; }
  int trash() const { return trash_; }

  void onTriggerEnter(Collider& other) override;

  void completPanel();

 private:
  // Takes one pamper from `count`; true when this pamper emptied it.
  bool swallow(GameObject& pamper, int& count);

  int diaper_ = 20;  // pampers x 2 on level 13
  int trash_ = 218;  // pampers x 2 on level 17
  ObjectRef particles_;
};

}  // namespace cradle
