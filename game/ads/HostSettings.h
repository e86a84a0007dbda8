#pragma once
// Settings of the desktop host, from `cradle --host KEY=VALUE` (repeatable):
//   ads=on|off          ad mode answered to the scheduler: on = 1, off = 0 (default on)
//   ggtype=N            ad mode as a number (overrides ads)
//   package=WHITE|UNION|AD   package kind answered to the publisher layer (default AD)
//   channel=TEXT        distribution channel (default desktop)
//   video=complete|fail|close   how every rewarded video ends (default complete)
//   videoDelay=S        real seconds from showing a video to its end (default 2)
//   native=TEXT         answer to native-image requests (default empty)
//   gameCenter=ok|fail  whether entering the game centre succeeds (default ok)
//   class=NAME          name of the scheduler's host class (default the game's)
//   publisher=NAME      object that receives the publisher callbacks (default ZentrixAdsManager)
//   missing=M1,M2,...   host methods that fail as if the host lacked them

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cradle {

enum class VideoOutcome { Complete, Fail, Close };

struct DesktopHostSettings {
  int adMode = 1;
  std::string packageType = "AD";
  std::string channel = "desktop";
  VideoOutcome video = VideoOutcome::Complete;
  double videoDelay = 2;
  std::string nativeAnswer;
  bool gameCenterSucceeds = true;
  std::string hostClass = "com.game.common.ZorvelMainActivity";
  std::string publisherObject = "ZentrixAdsManager";
  std::set<std::string> missing;
};

struct HostSettingsResult {
  DesktopHostSettings settings;  // meaningful only when ok()
  std::string error;             // one line naming the setting and the value

  bool ok() const { return error.empty(); }
};

using HostSettingList = std::vector<std::pair<std::string, std::string>>;

HostSettingsResult parseHostSettings(const HostSettingList& list);

}  // namespace cradle
