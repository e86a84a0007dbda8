/*
 * Reads the JSON of an animator controller, checks it and builds an AnimatorController whose names
 * are already turned into indices. readControllerFile() loads the text and parseController() runs
 * the section readers over one shared Reader, which collects the problems. The order matters:
 * events are checked against their state's length, and transitions look up states and integers
 * that must already be read. Reading goes on after a problem so that one run can report many, but
 * a single one is enough to return null instead of a controller.
 */
#include "engine/anim/ControllerFile.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/ErrorLimit.h"
#include "engine/core/JsonText.h"

namespace cradle {

namespace {

using json = nlohmann::json;

// Collects problems and offers checked reads of single values. It keeps references to the file
// label and the error list, so both must outlive it.
class Reader {
 public:
  Reader(const std::string& where, std::vector<std::string>& errors)
      : where_(where), errors_(errors) {}

  void fail(const std::string& at, const std::string& message) {
    // listed_ counts what this reader added, not the size of errors_, so problems already in the
    // caller's list do not use up this file's limit.
    if (listed_ < kMaxErrorsPerFile) {
      errors_.push_back(where_ + ": " + (at.empty() ? "" : at + ": ") + message);
      ++listed_;
    } else {
      ++hidden_;
    }
    // Set for hidden problems as well, since it decides whether the file is refused.
    failed_ = true;
  }
  bool failed() const { return failed_; }
  // The count of the problems past the limit, once all are found.
  void finish() {
    if (hidden_ > 0) errors_.push_back(where_ + ": " + problemsNotListed(hidden_));
  }

  // Reports misspelled keys, which would otherwise be ignored: "lenght" would leave only a missing
  // "length" to go by.
  void onlyKeys(const json& object, const std::string& at,
                std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object.items())
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
        fail(at, "unknown key '" + key + "'");
  }

  // A string member; `required` reports its absence.
  bool text(const json& object, const char* key, const std::string& at, bool required,
            std::string& out) {
    // Checked first because operator[] on a const json object must not be given a missing key. The
    // other readers test contains() for the same reason.
    if (!object.contains(key)) {
      if (required) fail(at, std::string("missing \"") + key + "\"");
      return false;
    }
    const json& v = object[key];
    // A key that is present with a wrong type or an empty string is an error even when it is
    // optional. The result is true only if out was written.
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
      fail(at + "." + key, "expected a non-empty string, got " + v.dump());
      return false;
    }
    out = v.get<std::string>();
    return true;
  }

  bool seconds(const json& v, const std::string& at, double& out) {
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0) {
      fail(at, "expected a number of seconds >= 0, got " + v.dump());
      return false;
    }
    out = v.get<double>();
    return true;
  }

  // Goes by value, not by how the number is written, so 2.0 is accepted as 2 and 2.5 is refused.
  // The range is tested before the cast, because casting a double that does not fit in an int is
  // undefined.
  bool integer(const json& v, const std::string& at, int& out) {
    const bool whole = v.is_number() && std::floor(v.get<double>()) == v.get<double>();
    if (!whole || v.get<double>() < std::numeric_limits<int>::min() ||
        v.get<double>() > std::numeric_limits<int>::max()) {
      fail(at, "expected an integer, got " + v.dump());
      return false;
    }
    out = static_cast<int>(v.get<double>());
    return true;
  }

 private:
  const std::string& where_;
  std::vector<std::string>& errors_;
  std::size_t listed_ = 0;
  std::size_t hidden_ = 0;
  bool failed_ = false;
};

// Needs state.length to be read already, since event times are checked against it. Entries with
// errors may still be added, which does no harm as the whole controller is then refused.
void readEvents(Reader& r, const json& list, const std::string& at, AnimatorState& state) {
  if (!list.is_array()) return r.fail(at, "expected a list of events");
  for (size_t i = 0; i < list.size(); ++i) {
    const json& e = list[i];
    const std::string here = at + "[" + std::to_string(i) + "]";
    if (!e.is_object()) {
      r.fail(here, "expected an object");
      continue;
    }
    r.onlyKeys(e, here, {"time", "op", "arg"});
    AnimationEvent event;
    if (!e.contains("time"))
      r.fail(here, "missing \"time\"");
    else if (r.seconds(e["time"], here + ".time", event.time) && event.time > state.length)
      r.fail(here + ".time", "beyond the state's length of " + std::to_string(state.length) + " s");
    if (r.text(e, "op", here, true, event.op)) {
      const auto dot = event.op.find('.');
      // Both sides of the first dot must be non-empty: "Hand.Grab" passes, while "Hand", ".Grab"
      // and "Hand." fail.
      if (dot == std::string::npos || dot == 0 || dot + 1 == event.op.size())
        r.fail(here + ".op", "expected Type.operation, got '" + event.op + "'");
    }
    if (e.contains("arg")) {
      if (e["arg"].is_string())
        event.arg = e["arg"].get<std::string>();
      else
        r.fail(here + ".arg", "expected a string, got " + e["arg"].dump());
    }
    state.events.push_back(std::move(event));
  }
  // Animator::fireDue() stops at the first event that is not yet due, so the list must be in time
  // order. The stable sort keeps events with equal times in file order.
  std::stable_sort(
      state.events.begin(), state.events.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void readStates(Reader& r, const json& doc, AnimatorController& c) {
  if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty())
    return r.fail("states", "expected a non-empty list of states");
  const json& list = doc["states"];
  for (size_t i = 0; i < list.size(); ++i) {
    const json& s = list[i];
    const std::string here = "states[" + std::to_string(i) + "]";
    AnimatorState state;
    if (!s.is_object()) {
      r.fail(here, "expected an object");
      // A placeholder keeps c.states[i] in step with list[i], which the second pass relies on.
      c.states.push_back(std::move(state));
      continue;
    }
    r.onlyKeys(s, here, {"name", "length", "loop", "next", "events"});
    // The state is not in c.states yet, so a match here can only be an earlier one.
    if (r.text(s, "name", here, true, state.name) && c.stateIndex(state.name) >= 0)
      r.fail(here + ".name", "a second state named '" + state.name + "'");
    if (!s.contains("length"))
      r.fail(here, "missing \"length\"");
    else
      r.seconds(s["length"], here + ".length", state.length);
    if (s.contains("loop")) {
      if (s["loop"].is_boolean())
        state.loop = s["loop"].get<bool>();
      else
        r.fail(here + ".loop", "expected true or false, got " + s["loop"].dump());
    }
    // A zero-length loop would never finish a frame.
    if (state.loop && state.length <= 0)
      r.fail(here + ".length", "a looping state needs length > 0");
    // Comes after "length", which readEvents() compares against.
    if (s.contains("events")) readEvents(r, s["events"], here + ".events", state);
    c.states.push_back(std::move(state));
  }
  // Second pass: "next" may name a state further down the list.
  for (size_t i = 0; i < list.size(); ++i) {
    const json& s = list[i];
    const std::string here = "states[" + std::to_string(i) + "]";
    std::string next;
    // An absent "next" leaves the index at -1, meaning that the state holds at its end.
    if (!s.is_object() || !r.text(s, "next", here, false, next)) continue;
    c.states[i].next = c.stateIndex(next);
    if (c.states[i].next < 0) r.fail(here + ".next", "no state '" + next + "'");
    if (c.states[i].loop) r.fail(here + ".next", "a looping state never ends, so has no next");
  }
}

// An integer with a bad value is left out of the list, so a transition that names it is reported
// as well.
void readIntegers(Reader& r, const json& doc, AnimatorController& c) {
  if (!doc.contains("integers")) return;
  const json& map = doc["integers"];
  if (!map.is_object()) return r.fail("integers", "expected an object of name: value");
  for (const auto& [name, value] : map.items()) {
    AnimatorInteger integer{name, 0};
    if (r.integer(value, "integers." + name, integer.initial)) c.integers.push_back(integer);
  }
}

// States and integers must be read before this, as names are looked up in them. Triggers have no
// section of their own: the list is built from the names used here.
void readTransitions(Reader& r, const json& doc, AnimatorController& c) {
  if (!doc.contains("transitions")) return;
  const json& list = doc["transitions"];
  if (!list.is_array()) return r.fail("transitions", "expected a list of transitions");
  for (size_t i = 0; i < list.size(); ++i) {
    const json& t = list[i];
    const std::string here = "transitions[" + std::to_string(i) + "]";
    if (!t.is_object()) {
      r.fail(here, "expected an object");
      continue;
    }
    r.onlyKeys(t, here, {"from", "to", "trigger", "integer", "equals"});
    AnimatorTransition transition;
    std::string name;
    // Without "from" the index stays -1, which matches any state.
    if (r.text(t, "from", here, false, name)) {
      transition.from = c.stateIndex(name);
      if (transition.from < 0) r.fail(here + ".from", "no state '" + name + "'");
    }
    if (r.text(t, "to", here, true, name)) {
      transition.to = c.stateIndex(name);
      if (transition.to < 0) r.fail(here + ".to", "no state '" + name + "'");
    }
    if (r.text(t, "trigger", here, false, name)) {
      transition.trigger = c.triggerIndex(name);
      // The first use of a trigger adds it and later uses share its index: if "pickup" comes first
      // it gets 0, and another transition naming it gets 0 again.
      if (transition.trigger < 0) {
        transition.trigger = static_cast<int>(c.triggers.size());
        c.triggers.push_back(name);
      }
    }
    if (r.text(t, "integer", here, false, name)) {
      transition.integer = c.integerIndex(name);
      if (transition.integer < 0)
        r.fail(here + ".integer", "no integer '" + name + "' in \"integers\"");
      if (!t.contains("equals"))
        r.fail(here, "\"integer\" needs \"equals\"");
      else
        r.integer(t["equals"], here + ".equals", transition.equals);
    } else if (t.contains("equals")) {
      r.fail(here + ".equals", "\"equals\" needs \"integer\"");
    }
    // Tests for the keys, not the parsed values, so a trigger of the wrong type is not also
    // reported as missing.
    if (!t.contains("trigger") && !t.contains("integer"))
      r.fail(here, "a transition needs a \"trigger\" or an \"integer\" condition");
    c.transitions.push_back(transition);
  }
}

}  // namespace

// Returns null if anything was wrong. Problems are appended to errors, and what the list already
// holds is kept. The name comes from the caller; a "name" key in the document is reported as
// unknown.
std::shared_ptr<const AnimatorController> parseController(std::string name, std::string_view text,
                                                          const std::string& where,
                                                          std::vector<std::string>& errors) {
  Reader r(where, errors);
  json doc;
  if (std::string problem = parseJson(text, doc); !problem.empty()) {
    // This and the next early return leave out finish(), since nothing was reported before them
    // that could have been hidden.
    r.fail("", "malformed JSON: " + problem);
    return nullptr;
  }
  if (!doc.is_object()) {
    r.fail("", "a controller is a JSON object with a \"states\" list");
    return nullptr;
  }
  r.onlyKeys(doc, "", {"states", "start", "integers", "transitions"});
  auto controller = std::make_shared<AnimatorController>();
  controller->name = std::move(name);
  readStates(r, doc, *controller);
  std::string start;
  // Looked up once the states are known. Without "start" the index stays 0, the first state, which
  // exists because an empty list is refused.
  if (r.text(doc, "start", "", false, start)) {
    controller->start = controller->stateIndex(start);
    if (controller->start < 0) r.fail("start", "no state '" + start + "'");
  }
  readIntegers(r, doc, *controller);
  readTransitions(r, doc, *controller);
  r.finish();
  if (r.failed()) return nullptr;
  return controller;
}

// A file that cannot be read gives one error and null, and the parser is not run.
std::shared_ptr<const AnimatorController> readControllerFile(std::string name,
                                                             const std::filesystem::path& file,
                                                             std::vector<std::string>& errors) {
  std::string text;
  if (std::string problem = readTextFile(file, text); !problem.empty()) {
    errors.push_back(file.string() + ": cannot read the animator controller file (" + problem +
                     ")");
    return nullptr;
  }
  return parseController(std::move(name), text, file.string(), errors);
}

}  // namespace cradle
