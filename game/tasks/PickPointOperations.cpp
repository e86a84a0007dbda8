// The pick point's operations outside the task scripts: respawn of food and coffee, the
// control changes that end a staged action, the fade pair and the small item operations.

#include <span>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/World.h"
#include "game/core/ItemSlots.h"
#include "game/core/PrefKeys.h"
#include "game/props/FoodAction.h"
#include "game/runtime/FinishPointScript.h"
#include "game/runtime/UIManage.h"
#include "game/tasks/PickPointScript.h"
#include "game/tasks/PlayerController.h"

namespace cradle {

namespace {

constexpr double kFadeSeconds = 2;
// Seconds from feed to feed1, which ends the filling.
constexpr double kFeedDelay = 1;
constexpr double kFeedResetDelay = 0.6;
constexpr double kMilkDelay = 4;
constexpr double kFeedPickUpSpeed = 6;
constexpr double kSlowPickUpSpeed = 0.75;
constexpr int kHiddenHint = 18;
constexpr int kShownHint = 12;

// What a control change hands the mother on a level, checked in table order.
struct LevelItem {
  int level;
  int slot;
  const char* note;        // logged first, when set
  bool hideChild = false;  // hide `child` before the item
};

// handLevelItem stops at the first row that matches, so a level may have just one useful row in a
// table. A level without a row, such as 11, hands over nothing.
constexpr LevelItem kControlChangeItems[] = {
    {10, slot::kCleanDiaper, nullptr},
    {13, slot::kDirtyPacifier, nullptr},
    {16, slot::kPurpleBall, nullptr},
    {17, slot::kReadyFeeder, nullptr},
};

// Repeats the four rows of kControlChangeItems and adds levels 18 to 22. The row for level 21 also
// hides `child` before its item is shown.
constexpr LevelItem kControlChange19Items[] = {
    {10, slot::kCleanDiaper, nullptr},
    {19, slot::kCleanDiaper, nullptr},
    {13, slot::kDirtyPacifier, nullptr},
    {16, slot::kPurpleBall, nullptr},
    {17, slot::kReadyFeeder, nullptr},
    {18, slot::kReadyFeeder, nullptr},
    {20, slot::kLevel20Item, "this is level 21"},
    {22, slot::kElephantToy, nullptr},
    {21, slot::kLastPickUp, nullptr, true},
};

constexpr LevelItem kControlChange21Items[] = {
    {20, slot::kCarried, "will place the jug in her hand"},
};

constexpr LevelItem kControlChange23Items[] = {
    {22, slot::kElephantToy, nullptr},
};

// Null is accepted, so callers can pass an unset reference straight from `get()`.
void show(GameObject* object) {
  if (object) object->setActive(true);
}

void hide(GameObject* object) {
  if (object) object->setActive(false);
}

// False (logged) when `list` is shorter than `count`: the respawn then shows nothing.
bool hasEntries(Context& context, const std::vector<ObjectRef>& list, const char* name, int count) {
  // A list of exactly `count` entries is enough. The size is cast so that the comparison is
  // between signed numbers.
  if (static_cast<int>(list.size()) >= count) return true;
  context.log().warning(std::string("PickPointScript: ") + name + " needs " +
                        std::to_string(count) + " entries, has " + std::to_string(list.size()));
  return false;
}

// Both ends are included, so 1 to 3 shows three entries. The indexes are not checked here:
// hasEntries must have accepted the list first.
void showEntries(const std::vector<ObjectRef>& list, int first, int last) {
  for (int i = first; i <= last; ++i)
    show(list[i].get());
}

// The odd entries up to `last` each show their first child.
void showFirstChildren(Context& context, const std::vector<ObjectRef>& list, int last) {
  // With `last` 3 this visits entries 1 and 3; with 11 it visits 1, 3, 5, 7, 9 and 11. The entries
  // themselves are shown by the caller.
  for (int i = 1; i <= last; i += 2) {
    GameObject* entry = list[i].get();
    if (entry && entry->childCount() > 0)
      entry->child(0)->setActive(true);
    else
      context.log().warning("PickPointScript: foodprefab entry " + std::to_string(i) +
                            " has no child");
  }
}

// Coffee cups 0..cups-1, food entry 0, the first children of the odd food entries, food
// entries 1..items-1, then the food of the latest food action.
void respawn(Context& context, const std::vector<ObjectRef>& coffee,
             const std::vector<ObjectRef>& food, int cups, int items) {
  // Both lists are checked before anything is shown, so a short one cannot leave half a respawn.
  // When the coffee list is short, the food list is not looked at and gets no warning of its own.
  if (!hasEntries(context, coffee, "coffeeprefab", cups) ||
      !hasEntries(context, food, "foodprefab", items))
    return;
  // For the energy respawn (6 cups, 12 items) the calls show cups 0 to 5, food entry 0, the first
  // children of entries 1, 3, 5, 7, 9 and 11, then entries 1 to 11.
  showEntries(coffee, 0, cups - 1);
  showEntries(food, 0, 0);
  showFirstChildren(context, food, items - 1);
  showEntries(food, 1, items - 1);
  if (FoodAction* action = FoodAction::instance(context))
    show(action->food());
  else
    context.log().warning("PickPointScript: no FoodAction to respawn");
}

}  // namespace

void PickPointScript::RespawnFood() {
  respawn(context(), coffeeprefab_, foodprefab_, kFoodRespawn.cups, kFoodRespawn.items);
}

void PickPointScript::RespawnEnergy() {
  respawn(context(), coffeeprefab_, foodprefab_, kEnergyRespawn.cups, kEnergyRespawn.items);
}

namespace {

// Acts on the first row for the saved level. A null `mother` only loses the item: the note is
// still logged and the child still hidden.
void handLevelItem(PickPointScript& point, PlayerController* mother, GameObject* child,
                   std::span<const LevelItem> items) {
  // The level is read at the moment of the call, not remembered from when the mother entered.
  int level = point.context().prefs().getInt(prefkey::kLevel);
  for (const LevelItem& item : items) {
    if (item.level != level) continue;
    if (item.note) point.context().log().info(item.note);
    if (item.hideChild) hide(child);
    if (mother) mother->setSlotActive(item.slot, true);
    return;
  }
}

}  // namespace

// Common end of the ControlChange operations that send the mother back. It relies on
// onTriggerEnter having recorded her in `player_` and her pose in `p_` and `r_`. `newController`
// swaps her animator controller and `armFinish` opens the finish point.
void PickPointScript::returnMother(bool newController, bool armFinish) {
  hide(placedObject_.get());
  if (armFinish) {
    if (FinishPointScript* finish = finishPoint_.get())
      finish->canFinish = true;
    else
      context().log().warning("PickPointScript: no finishPoint to arm");
  }
  GameObject* who = player_.get();
  if (newController) {
    Animator* animator = who ? who->getComponent<Animator>() : nullptr;
    // An empty name means no second controller is set, and she keeps the one she has.
    if (animator && !animcontroller2nd_.empty()) animator->setController(animcontroller2nd_);
  }
  if (who) {
    // Puts her back where she stood on entering the point.
    who->transform().setPosition(p_);
    who->transform().setRotation(r_);
  }
  object().setActive(false);
  if (AudioSource* source = audiosour_.get()) source->playOneShot(pickSound_, 1);
  hide(cookingWaitPanel_.get());
  hide(smoke_.get());
  hide(foodMakeBar_.get());
}

// Of the operations that call returnMother, this is the one that arms the finish point.
void PickPointScript::ControlChange() {
  handLevelItem(*this, mother(), child_.get(), kControlChangeItems);
  returnMother(true, true);
}

void PickPointScript::ControlChangeLevel19() {
  handLevelItem(*this, mother(), child_.get(), kControlChange19Items);
  returnMother(true, false);
}

void PickPointScript::ControlChangeLevel21() {
  handLevelItem(*this, mother(), child_.get(), kControlChange21Items);
  returnMother(true, false);
}

// Passes false for both options, so her animator controller and the finish point stay as they
// were.
void PickPointScript::ControlChangeLevel23() {
  handLevelItem(*this, mother(), child_.get(), kControlChange23Items);
  returnMother(false, false);
}

void PickPointScript::ControlChangeLevel24() {
  returnMother(false, false);
  if (UIManage* ui = UIManage::instance(context())) {
    show(ui->InterPanel.get());
    // Each index needs its own size check: 18 needs at least 19 entries, 12 needs 13. A list of 15
    // therefore skips the hide but still shows entry 12.
    if (static_cast<int>(ui->InterText.size()) > kHiddenHint)
      hide(ui->InterText[kHiddenHint].get());
    if (static_cast<int>(ui->InterText.size()) > kShownHint) show(ui->InterText[kShownHint].get());
  } else {
    context().log().warning("PickPointScript: no UIManage for the hint panel");
  }
  // Shown with or without a UIManage.
  show(water_.get());
}

// Unlike returnMother, this leaves the mother, the point and the smoke alone.
void PickPointScript::ControlChangeLevel1919() {
  hide(cookingWaitPanel_.get());
  hide(foodMakeBar_.get());
}

void PickPointScript::ControlChangeLevel25() {}

void PickPointScript::fadeIn() {
  show(image_.get());
  // The string is the name staticType registers for fadeOut, so a rename has to change both.
  invoke("fadeOut", kFadeSeconds);
  // She is moved while the image is up, two seconds before fadeOut hides it.
  if (player_ && momNewSpawner_)
    player_->transform().setPosition(momNewSpawner_->transform().position());
}

void PickPointScript::fadeOut() {
  hide(image_.get());
}

// Completes the level through UIManage; no water object is touched here.
void PickPointScript::changeWaterColor() {
  if (UIManage* ui = UIManage::instance(context()))
    ui->Complete();
  else
    context().log().warning("PickPointScript: no UIManage to complete the level");
}

void PickPointScript::feeder() {
  PlayerController* controller = mother();
  if (!controller) return;
  controller->setSlotActive(slot::kEmptyFeeder, false);
  controller->setSlotActive(slot::kReadyFeeder, true);
  hide(controller->water1());
}

// First half of the filling: it shows the filling feeder and leaves the ready one to feed1, a
// second later.
void PickPointScript::feed() {
  PlayerController* controller = mother();
  if (!controller) return;
  hide(controller->openfeeder());
  controller->setSlotActive(slot::kFeederFilling, true);
  controller->setSlotActive(slot::kFeederAtDispenser, false);
  invoke("feed1", kFeedDelay);
}

void PickPointScript::feed1() {
  // Runs before the controller check, because pickUp finds its animator by tag and does not need
  // the controller.
  pickUp(kFeedPickUpSpeed, kFeedResetDelay);
  PlayerController* controller = mother();
  if (!controller) return;
  controller->setSlotActive(slot::kFeederFilling, false);
  controller->setSlotActive(slot::kFeederAtDispenser, false);
  controller->setSlotActive(slot::kReadyFeeder, true);
}

void PickPointScript::pacifier() {
  context().log().info("hi");
  PlayerController* controller = mother();
  if (!controller) return;
  controller->setSlotActive(slot::kDirtyPacifier, false);
  controller->setSlotActive(slot::kCleanPacifier, true);
  hide(controller->water1());
}

void PickPointScript::pickupAnimation() {
  context().log().info("here anim");
  // A reset delay of 0 schedules no animationTime, so the speed of 0.75 stays until something else
  // sets it.
  pickUp(kSlowPickUpSpeed, 0);
}

void PickPointScript::milk() {
  invoke("milkP", kMilkDelay);
}

void PickPointScript::milkP() {
  if (PlayerController* controller = mother()) show(controller->milkParticle());
}

void PickPointScript::diperPickUp() {
  if (PlayerController* controller = mother()) controller->setSlotActive(slot::kUsedDiaper, true);
  // The placed object goes even when there is no controller to receive the diaper.
  hide(placedObject_.get());
}

}  // namespace cradle
