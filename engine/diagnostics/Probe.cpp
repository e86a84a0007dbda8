/*
 * Exposes engine controls as named operations and logs numbered or timed lines, so the order and
 * timing of a run can be read from the log. At start, the fields set by the scene pick which
 * operations run by themselves; the others wait to be called by name. Progress lines go through
 * say, and the counts belong to each component.
 */
#include "engine/diagnostics/Probe.h"

#include <charconv>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace cradle {

const ComponentType& Probe::staticType() {
  static const ComponentType type = describe<Probe>("Probe")
                                        .field("delayed", &Probe::delayed_)
                                        .field("delay", &Probe::delay_)
                                        .field("repeating", &Probe::repeating_)
                                        .field("repeatDelay", &Probe::repeatDelay_)
                                        .field("period", &Probe::period_)
                                        .field("sequence", &Probe::sequence_)
                                        .op("Tick", &Probe::tick)
                                        .op("Beat", &Probe::beat)
                                        .op("Sequence", &Probe::sequence)
                                        .op("SetTimeScale", &Probe::setTimeScale)
                                        .op("LoadScene", &Probe::loadScene)
                                        .op("WritePref", &Probe::writePref)
                                        .op("Quit", &Probe::quit)
                                        .build();
  return type;
}

void Probe::onStart() {
  // Each field holds an operation name as registered in staticType, such as "Tick". An empty one
  // schedules nothing, and the three do not depend on one another.
  if (!delayed_.empty()) invoke(delayed_, delay_);
  if (!repeating_.empty()) invokeRepeating(repeating_, repeatDelay_, period_);
  if (!sequence_.empty()) startSequence(sequence_);
}

void Probe::say(const std::string& what) {
  // The object's name tells apart the lines of several probes in one scene.
  context().log().info(object().name() + ": " + what);
}

void Probe::tick() {
  say("tick " + std::to_string(++ticks_));
}
void Probe::beat() {
  say("beat " + std::to_string(++beats_));
}

// Each co_await suspends the routine until its wait is over. The second wait counts game time and
// the third real time, so at time scale 0.5 the second lasts about 2 real seconds and the third
// still 0.5.
Routine Probe::sequence() {
  say("sequence began");
  co_await nextFrame();
  say("sequence after a frame");
  co_await seconds(1);
  say("sequence after 1 game second");
  co_await realSeconds(0.5);
  say("sequence ended after 0.5 real seconds");
}

void Probe::setTimeScale(float scale) {
  context().clock().setTimeScale(scale);
}
void Probe::loadScene(const std::string& name) {
  context().scenes().load(name);
}
void Probe::quit() {
  context().requestQuit();
}

void Probe::writePref(const std::string& assignment) {
  // Splits at the first '=', so "a=b=c" stores "b=c" under "a". An empty key is refused.
  auto eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0) {
    context().log().error("Probe.WritePref expects KEY=VALUE, got '" + assignment + "'");
    return;
  }
  std::string key = assignment.substr(0, eq), value = assignment.substr(eq + 1);
  int number = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  // A number must use up the whole text: "12" is stored as an integer, while "12x", "+5", an empty
  // value or a number too large for int is stored as a string.
  if (ec == std::errc() && end == value.data() + value.size() && !value.empty())
    context().prefs().setInt(key, number);
  else
    context().prefs().setString(key, value);
}

}  // namespace cradle
