/*
 * Turns both sides of a table comparison into the same flat text, so that a mismatch prints as
 * readable words. The describe functions go from the table to text, one name per action, while
 * expand goes from a handwritten row to the same names. Both join with a comma and a space and
 * keep the order, so the strings are equal only when actions, arguments and order agree. A name
 * changed on one side must therefore be changed on the other and in the written rows.
 */
#pragma once
// Task steps as text, to compare a table's steps with a listing written by hand: each
// action has a short name ("+slot 3", "-point") and a written row's composite steps
// ("take 3", "put 5", "pass with sound") expand into those names.

#include <sstream>
#include <string>
#include <vector>

#include "game/tasks/TaskAction.h"
#include "game/tasks/TaskTable.h"

namespace cradle::test {

// `arg` is a plain number whose meaning depends on `act`, so it is cast to the matching enum or
// printed as it is. The switch has no default, and an action without a case ends as "?".
inline std::string describe(const TaskAction& a) {
  switch (a.act) {
    case Act::kPickUpGesture:
      return "gesture";
    case Act::kShowSlot:
      return "+slot " + std::to_string(a.arg);
    case Act::kHideSlot:
      return "-slot " + std::to_string(a.arg);
    case Act::kShowPlaced:
      return "+placed";
    case Act::kHidePlaced:
      return "-placed";
    case Act::kHidePoint:
      return "-point";
    case Act::kSound:
      return "sound";
    case Act::kSoundClip:
      return "sound clip";
    case Act::kLaugh:
      return "laugh";
    case Act::kBabyState:
      return "baby " + std::string(babyStateName(BabyState(a.arg)));
    case Act::kBabyClipExcited:
      return "clip Excited";
    case Act::kPoints:
      return "points";
    case Act::kShowCue:
      return "+" + std::string(cueName(Cue(a.arg)));
    case Act::kHideCue:
      return "-" + std::string(cueName(Cue(a.arg)));
    // Anything but the clean look reads as dirty, so a third look would need a case of its own.
    case Act::kShowLook:
      return PacifierLook(a.arg) == PacifierLook::kClean ? "+clean" : "+dirty";
    case Act::kHideLook:
      return PacifierLook(a.arg) == PacifierLook::kClean ? "-clean" : "-dirty";
    case Act::kThrowGesture:
      return "throw gesture";
    case Act::kPowderGesture:
      return "powder gesture";
    case Act::kCatPowderGesture:
      return "cat powder gesture " + std::to_string(a.arg);
    case Act::kBathPowderGesture:
      return "bath powder gesture";
    case Act::kTimePlus:
      return "time +" + std::to_string(a.arg);
    case Act::kArmFinish:
      return "arm";
    case Act::kMachineOn:
      return "machine on";
    case Act::kRearmDispenser:
      return "re-arm";
    case Act::kRespawnFood:
      return "respawn food";
    case Act::kRespawnEnergy:
      return "respawn energy";
    case Act::kFreeMotherRotation:
      return "free rotation";
    case Act::kHideChoosniIfMyscript:
      return "choosni";
    case Act::kShowBath:
      return BathObject(a.arg) == BathObject::kWater ? "+bathwater" : "+bubbles";
    case Act::kHideBath:
      return BathObject(a.arg) == BathObject::kWater ? "-bathwater" : "-bubbles";
    case Act::kTubWater:
      return "tub water";
  }
  return "?";
}

// An empty step gives an empty string.
inline std::string describe(const Step& step) {
  std::string out;
  for (const TaskAction& a : step)
    out += (out.empty() ? "" : ", ") + describe(a);
  return out;
}

// Expands the composite steps of a written row ("take 3, arm") into single actions.
inline std::string expand(const std::string& written) {
  std::vector<std::string> out;
  std::stringstream in(written);
  std::string token;
  while (std::getline(in, token, ',')) {
    // Drops the blank left after each comma; trailing blanks stay and would cause a mismatch.
    token.erase(0, token.find_first_not_of(' '));
    auto add = [&](std::initializer_list<std::string> parts) {
      out.insert(out.end(), parts.begin(), parts.end());
    };
    // The number is whatever follows the word and its blank: "take 17" gives "+slot 17". Words
    // without a number are matched whole, so "pass with sound" is not mistaken for "pass", nor
    // "powder gesture" for "powder". Other tokens go through unchanged, which lets a misspelt word
    // show up in the comparison.
    if (token.starts_with("take "))
      add({"gesture", "+slot " + token.substr(5), "-placed", "-point", "sound"});
    else if (token.starts_with("put "))
      add({"-slot " + token.substr(4), "+placed", "-point", "sound"});
    else if (token == "throw")
      add({"throw gesture", "+placed", "-point", "sound"});
    else if (token == "powder")
      add({"powder gesture", "-point", "sound"});
    else if (token == "pass")
      add({"-point"});
    else if (token == "pass with sound")
      add({"-point", "sound"});
    else
      add({token});
  }
  std::string joined;
  for (const std::string& s : out)
    joined += (joined.empty() ? "" : ", ") + s;
  return joined;
}

// The same words appear as the mode in the task trace lines, so table tests and run tests read
// alike.
inline std::string heldName(Held h) {
  return h == Held::kSame ? "same" : h == Held::kNotHidden ? "not hidden" : "skipped";
}

}  // namespace cradle::test
