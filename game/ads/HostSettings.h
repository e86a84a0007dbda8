#pragma once
// Settings of the game's host, from `cradle --host KEY=VALUE` (repeatable).
//   binding=desktop|jni the desktop host (default), or the Java host classes through an
//                       embedded Java VM; a bare `jni` (key jni, no value) means binding=jni
//   publisher=NAME      object that receives the publisher callbacks (default ZentrixAdsManager)
// Desktop host only:
//   ads=on|off          ad mode answered to the scheduler: on = 1, off = 0 (default on)
//   ggtype=N            ad mode as a number (overrides ads)
//   package=WHITE|UNION|AD   package kind answered to the publisher layer (default AD)
//   channel=TEXT        distribution channel (default desktop)
//   video=complete|fail|close   how every rewarded video ends (default complete)
//   videoDelay=S        real seconds from showing a video to its end (default 2)
//   native=TEXT         answer to native-image requests (default empty)
//   gameCenter=ok|fail  whether entering the game centre succeeds (default ok)
//   class=NAME          name of the scheduler's host class (default the game's)
//   missing=M1,M2,...   host methods that fail as if the host lacked them
// Java host only:
//   classpath=PATH      where the Java VM finds the host classes (directories or jars, ':')
//   jvm=FILE            the libjvm to open (default: $JAVA_HOME's, else the build's JDK's)
//   player=CLASS        the player class with the static field currentActivity and the
//                       native sendMessage(object, op, arg) (default
//                       com.cradle.player.CradlePlayer)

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

enum class HostBinding { Desktop, Jni };

struct JniHostSettings {
  std::string classPath;
  std::string jvmLibrary;
  std::string playerClass = "com.cradle.player.CradlePlayer";
  std::string publisherObject = "ZentrixAdsManager";
};

struct HostSettingsResult {
  HostBinding binding = HostBinding::Desktop;
  DesktopHostSettings settings;  // meaningful only when ok()
  JniHostSettings jni;           // meaningful only when ok() and binding is Jni
  std::string error;             // one line naming the setting and the value

  bool ok() const { return error.empty(); }
};

using HostSettingList = std::vector<std::pair<std::string, std::string>>;

HostSettingsResult parseHostSettings(const HostSettingList& list);

}  // namespace cradle
