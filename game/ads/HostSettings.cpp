#include "game/ads/HostSettings.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/TextNumber.h"

namespace cradle {

namespace {

struct SettingRow {
  std::string_view key;
  std::string_view expects;  // completes "--host KEY expects ..., got 'VALUE'"
  bool (*apply)(DesktopHostSettings& s, std::string_view value);
};

constexpr std::array kSettings = {
    SettingRow{"ads", "on or off",
               [](DesktopHostSettings& s, std::string_view v) {
                 if (v != "on" && v != "off") return false;
                 s.adMode = v == "on" ? 1 : 0;
                 return true;
               }},
    SettingRow{"ggtype", "an integer",
               [](DesktopHostSettings& s, std::string_view v) {
                 auto mode = readWholeNumber<int>(v);
                 if (mode) s.adMode = *mode;
                 return mode.has_value();
               }},
    SettingRow{"package", "WHITE, UNION or AD",
               [](DesktopHostSettings& s, std::string_view v) {
                 s.packageType = v;
                 return v == "WHITE" || v == "UNION" || v == "AD";
               }},
    SettingRow{"channel", "a text",
               [](DesktopHostSettings& s, std::string_view v) {
                 s.channel = v;
                 return true;
               }},
    SettingRow{"video", "complete, fail or close",
               [](DesktopHostSettings& s, std::string_view v) {
                 if (v == "complete")
                   s.video = VideoOutcome::Complete;
                 else if (v == "fail")
                   s.video = VideoOutcome::Fail;
                 else if (v == "close")
                   s.video = VideoOutcome::Close;
                 else
                   return false;
                 return true;
               }},
    SettingRow{"videoDelay", "a number of seconds >= 0",
               [](DesktopHostSettings& s, std::string_view v) {
                 auto delay = readWholeNumber<double>(v);
                 if (!delay || !std::isfinite(*delay) || *delay < 0) return false;
                 s.videoDelay = *delay;
                 return true;
               }},
    SettingRow{"native", "a text",
               [](DesktopHostSettings& s, std::string_view v) {
                 s.nativeAnswer = v;
                 return true;
               }},
    SettingRow{"gameCenter", "ok or fail",
               [](DesktopHostSettings& s, std::string_view v) {
                 s.gameCenterSucceeds = v == "ok";
                 return v == "ok" || v == "fail";
               }},
    SettingRow{"class", "a class name",
               [](DesktopHostSettings& s, std::string_view v) {
                 s.hostClass = v;
                 return !v.empty();
               }},
    SettingRow{"publisher", "an object name",
               [](DesktopHostSettings& s, std::string_view v) {
                 s.publisherObject = v;
                 return !v.empty();
               }},
    SettingRow{"missing", "method names separated by commas",
               [](DesktopHostSettings& s, std::string_view v) {
                 while (!v.empty()) {
                   auto comma = v.find(',');
                   std::string_view name = v.substr(0, comma);
                   if (name.empty()) return false;
                   s.missing.emplace(name);
                   v = comma == std::string_view::npos ? std::string_view{} : v.substr(comma + 1);
                 }
                 return true;
               }},
};

std::string knownKeys() {
  std::string out;
  for (const SettingRow& row : kSettings)
    out += (out.empty() ? "" : ", ") + std::string(row.key);
  return out;
}

}  // namespace

HostSettingsResult parseHostSettings(const HostSettingList& list) {
  HostSettingsResult result;
  for (const auto& [key, value] : list) {
    const SettingRow* found = nullptr;
    for (const SettingRow& row : kSettings)
      if (row.key == key) found = &row;
    if (!found) return {{}, "--host: unknown setting '" + key + "' (known: " + knownKeys() + ")"};
    if (!found->apply(result.settings, value)) {
      return {
          {},
          "--host " + key + " expects " + std::string(found->expects) + ", got '" + value + "'"};
    }
  }
  return result;
}

}  // namespace cradle
