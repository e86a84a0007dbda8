/*
 * Turns the list of host KEY=VALUE pairs into one HostSettingsResult. A constant table gives each
 * key its error wording, the host it applies to and a captureless lambda that checks the value and
 * writes it into the result. parseHostSettings applies the pairs in list order, remembers which
 * rows were used, and then makes a second pass to check those rows against the final binding. The
 * first problem ends the parse with a fresh result that carries only an error text, so
 * half-applied values do not reach the caller.
 */
#include "game/ads/HostSettings.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/TextNumber.h"

namespace cradle {

namespace {

// Which host a setting belongs to; a setting of the other one is a mistake worth reporting.
enum class Applies { Both, Desktop, Jni };

struct SettingRow {
  std::string_view key;
  std::string_view expects;  // completes "--host KEY expects ..., got 'VALUE'"
  Applies applies;
  // Returns false for a value it rejects. It may have written to r before that, which does no harm
  // because parseHostSettings drops r on false.
  bool (*apply)(HostSettingsResult& r, std::string_view value);
};

constexpr std::array kSettings = {
    SettingRow{"binding", "desktop or jni", Applies::Both,
               [](HostSettingsResult& r, std::string_view v) {
                 // The match is exact and case-sensitive: "JNI" writes Desktop here and is then
                 // rejected by the return below.
                 r.binding = v == "jni" ? HostBinding::Jni : HostBinding::Desktop;
                 return v == "desktop" || v == "jni";
               }},
    // How a bare `--host jni` arrives: the key alone.
    SettingRow{"jni", "no value", Applies::Both,
               [](HostSettingsResult& r, std::string_view v) {
                 r.binding = HostBinding::Jni;
                 // A key given with a value, such as jni=x, is refused; only the bare form passes.
                 return v.empty();
               }},
    SettingRow{"ads", "on or off", Applies::Desktop,
               [](HostSettingsResult& r, std::string_view v) {
                 if (v != "on" && v != "off") return false;
                 // ads and ggtype write the same field, so the later one in the list wins: ads=on
                 // then ggtype=3 gives 3, ggtype=3 then ads=off gives 0.
                 r.settings.adMode = v == "on" ? 1 : 0;
                 return true;
               }},
    SettingRow{"ggtype", "an integer", Applies::Desktop,
               [](HostSettingsResult& r, std::string_view v) {
                 auto mode = readWholeNumber<int>(v);
                 // Text that is not a number leaves adMode as it was and fails the setting; no
                 // range is checked here.
                 if (mode) r.settings.adMode = *mode;
                 return mode.has_value();
               }},
    SettingRow{"package", "WHITE, UNION or AD", Applies::Desktop,
               [](HostSettingsResult& r, std::string_view v) {
                 r.settings.packageType = v;
                 return v == "WHITE" || v == "UNION" || v == "AD";
               }},
    SettingRow{"channel", "a text", Applies::Desktop,
               [](HostSettingsResult& r, std::string_view v) {
                 r.settings.channel = v;
                 return true;
               }},
    SettingRow{"video", "complete, fail or close", Applies::Desktop,
               [](HostSettingsResult& r, std::string_view v) {
                 if (v == "complete")
                   r.settings.video = VideoOutcome::Complete;
                 else if (v == "fail")
                   r.settings.video = VideoOutcome::Fail;
                 else if (v == "close")
                   r.settings.video = VideoOutcome::Close;
                 else
                   return false;
                 return true;
               }},
    SettingRow{"videoDelay", "a number of seconds >= 0", Applies::Desktop,
               [](HostSettingsResult& r, std::string_view v) {
                 auto delay = readWholeNumber<double>(v);
                 // The empty optional must be ruled out before it is dereferenced. isfinite is
                 // needed besides the sign test because NaN < 0 is false and would pass. 0 is
                 // accepted, -0.5 is not.
                 if (!delay || !std::isfinite(*delay) || *delay < 0) return false;
                 r.settings.videoDelay = *delay;
                 return true;
               }},
    SettingRow{"native", "a text", Applies::Desktop,
               [](HostSettingsResult& r, std::string_view v) {
                 r.settings.nativeAnswer = v;
                 return true;
               }},
    SettingRow{"gameCenter", "ok or fail", Applies::Desktop,
               [](HostSettingsResult& r, std::string_view v) {
                 r.settings.gameCenterSucceeds = v == "ok";
                 return v == "ok" || v == "fail";
               }},
    SettingRow{"class", "a class name", Applies::Desktop,
               [](HostSettingsResult& r, std::string_view v) {
                 r.settings.hostClass = v;
                 return !v.empty();
               }},
    SettingRow{"publisher", "an object name", Applies::Both,
               [](HostSettingsResult& r, std::string_view v) {
                 // Written to both hosts' settings because the binding may still change with a
                 // later pair, so the name is in place whichever host is chosen.
                 r.settings.publisherObject = v;
                 r.jni.publisherObject = v;
                 return !v.empty();
               }},
    SettingRow{"missing", "method names separated by commas", Applies::Desktop,
               [](HostSettingsResult& r, std::string_view v) {
                 // Takes one name per turn: "a,b" adds a, then b. An empty value adds nothing and
                 // is accepted, "a,,b" fails at the empty middle name, and "a," passes because
                 // nothing is left after the comma. Repeating the key adds to the set instead of
                 // replacing it.
                 while (!v.empty()) {
                   auto comma = v.find(',');
                   std::string_view name = v.substr(0, comma);
                   if (name.empty()) return false;
                   r.settings.missing.emplace(name);
                   // Without the npos case, comma + 1 would wrap to 0, v would never get shorter
                   // and the loop would not end.
                   v = comma == std::string_view::npos ? std::string_view{} : v.substr(comma + 1);
                 }
                 return true;
               }},
    SettingRow{"classpath", "directories or jars separated by ':'", Applies::Jni,
               [](HostSettingsResult& r, std::string_view v) {
                 r.jni.classPath = v;
                 return !v.empty();
               }},
    SettingRow{"jvm", "the file name of libjvm", Applies::Jni,
               [](HostSettingsResult& r, std::string_view v) {
                 r.jni.jvmLibrary = v;
                 return !v.empty();
               }},
    SettingRow{"player", "a class name", Applies::Jni,
               [](HostSettingsResult& r, std::string_view v) {
                 r.jni.playerClass = v;
                 return !v.empty();
               }},
};

// Built from the table, so a new row appears in the "unknown setting" message without further
// work.
std::string knownKeys() {
  std::string out;
  for (const SettingRow& row : kSettings)
    out += (out.empty() ? "" : ", ") + std::string(row.key);
  return out;
}

// error must not be empty, since ok() is judged by that text alone.
HostSettingsResult failed(std::string error) {
  HostSettingsResult result;
  result.error = std::move(error);
  return result;
}

}  // namespace

// An empty list yields the defaults with ok() true. When a key is repeated, its later value
// normally replaces the earlier one.
HostSettingsResult parseHostSettings(const HostSettingList& list) {
  HostSettingsResult result;
  // Pointers into kSettings stay valid because the table has static storage.
  std::vector<const SettingRow*> given;
  for (const auto& [key, value] : list) {
    const SettingRow* found = nullptr;
    // There is no early exit; the keys in the table are distinct, so at most one row matches.
    for (const SettingRow& row : kSettings)
      if (row.key == key) found = &row;
    if (!found) return failed("--host: unknown setting '" + key + "' (known: " + knownKeys() + ")");
    if (!found->apply(result, value)) {
      return failed("--host " + key + " expects " + std::string(found->expects) + ", got '" +
                    value + "'");
    }
    given.push_back(found);
  }
  // Checked after all settings, since binding may come last.
  const bool jni = result.binding == HostBinding::Jni;
  // Goes through the keys in the order given, so the first misplaced one is reported. With
  // classpath=a.jar followed by binding=jni the list passes, because jni is already true here;
  // ads=on with binding=jni fails and names ads.
  for (const SettingRow* row : given) {
    if (row->applies == Applies::Desktop && jni)
      return failed("--host " + std::string(row->key) +
                    " is a desktop host setting; the Java "
                    "host (binding=jni) takes classpath, jvm, player and publisher");
    if (row->applies == Applies::Jni && !jni)
      return failed("--host " + std::string(row->key) + " needs binding=jni");
  }
  return result;
}

}  // namespace cradle
