#pragma once
// The toilet: on the levels with a toilet meter, the mother walking into its trigger volume
// is held for 2 s, her toilet meter is emptied, and the toilet looks dirty for 10 s.
//
// Scene: on the toilet object tagged "toilet", with a trigger volume in front of the seat;
// the mother (tag "Player") enters it with her own collider and rigid body.

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"

namespace cradle {

class toiletACtion final : public Script<toiletACtion> {
 public:
  static const ComponentType& staticType();

  // Levels on which a visit runs.
  static bool isToiletLevel(int level);

  GameObject* player() const { return player_.get(); }

  void onTriggerEnter(Collider& other) override;

  Routine toilet();  // the visit, started by name
  void CleanDirtyToilet();

 private:
  ObjectRef cleanToilet_;
  ObjectRef dirtyToilet_;
  ObjectRef player_;
  ObjectRef joystick_;
};

}  // namespace cradle
