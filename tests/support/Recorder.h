#pragma once
// A test script that writes every life-cycle call and operation it receives to the
// context's RecorderLog as "object:event" ("Door:onEnable", "Door:Say(hi)"), so order
// tests compare against a table. Hooks let a test act inside any of those calls.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/context/Context.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"

namespace cradle::test {

class Recorder;

struct RecorderLog {
  std::vector<std::string> lines;
  // Keyed like a line ("Door:onStart"); runs right after that line is written.
  std::map<std::string, std::function<void(Recorder&)>> hooks;
  // Per-step, per-frame and late calls are written only while this is set.
  bool perFrame = true;

  // The lines written so far, leaving the log empty.
  std::vector<std::string> take();
};

RecorderLog& recorderLog(Context& context);

class Recorder : public Script<Recorder> {
 public:
  static const ComponentType& staticType();

  void onCreate() override { record("onCreate"); }
  void onEnable() override { record("onEnable"); }
  void onStart() override { record("onStart"); }
  void fixedUpdate() override { recordFrame("fixedUpdate"); }
  void update() override { recordFrame("update"); }
  void lateUpdate() override { recordFrame("lateUpdate"); }
  void onDisable() override { record("onDisable"); }
  void onDestroy() override { record("onDestroy"); }

  // The registered operations: "Ping", "Say" (string), "Count" (int), "Blink" (a timed
  // sequence writing Blink:on, then Blink:off one frame later).
  void ping() { record("Ping"); }
  void say(const std::string& text) { record("Say(" + text + ")"); }
  void count(int n) { record("Count(" + std::to_string(n) + ")"); }
  Routine blink();

 private:
  void record(std::string_view event);
  void recordFrame(std::string_view event);
};

}  // namespace cradle::test
