#pragma once
// Puts the thrown diaper (item slot 19 of the mother's PlayerController) back into her hand
// after it hit the basket or a catching surface.

namespace cradle {

class GameObject;

namespace props {

// Makes the diaper's own rigid body kinematic and removes it (so it stops flying at once,
// even in the steps left in this frame), hides slot 19, moves `landed` to the hand pose
// (`diaperPos`) and shows slot 19 again. A missing controller, slot or hand pose is logged
// and stops the return there; returns whether it completed.
bool returnDiaperToHand(GameObject& landed);

}  // namespace props
}  // namespace cradle
