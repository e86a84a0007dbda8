#pragma once
// The host of desktop and headless runs. It answers the ad mode and package from its
// settings, records every call as a "host" trace event (method and arguments) and
// simulates what a phone would report back: rewarded videos end after a real-time delay,
// the package and channel queries, native-image answers and the game centre are answered
// as messages, delivered between frames.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/Host.h"
#include "game/ads/HostSettings.h"

namespace cradle {

class DesktopHost final : public Host, private HostClass, private HostActivity {
 public:
  DesktopHost(Context& context, DesktopHostSettings settings);

  HostClass& findClass(const std::string& className) override;
  HostActivity& currentActivity() override;
  std::shared_ptr<HostAgentObject> newAgentObject() override;

  // Counts the pending answers down by the frame's real time and posts those that are due.
  void betweenFrames(Context& context) override;
  size_t pendingAnswers() const { return pending_.size(); }
  const DesktopHostSettings& settings() const { return settings_; }

  // Traces the call; throws HostError when the method is set as missing.
  void record(std::string_view method, std::vector<std::string> args = {});
  // Posts op(arg) to object after delay real seconds (0: before the next frame).
  void answer(double delay, std::string object, std::string op, std::string arg = {});

 private:
  void showBanner() override;
  void hideBanner() override;
  void showInsert() override;
  void showInsertIdIndex(int id) override;
  void showInsertId(const std::string& id) override;
  void showInsertSzie(int size) override;
  void FullScreenVideo() override;
  void showVideo() override;
  void showNative(int x, int y, int size) override;
  void hideNative() override;
  void showNativeImage_self() override;
  void showNativeImage_selfId(const std::string& id, const std::string& adstr,
                              const std::string& btnstr, int index) override;
  void nativeImageBtnClicked_self() override;
  void onEvent(const std::string& str) override;
  void yszc() override;
  void more() override;
  void slts(int age, const std::string& content) override;
  void haoping() override;
  void androidToast(const std::string& str) override;
  void enterVivoGameCenter() override;
  void exitGame() override;

  int getGGtype() override;
  void UmentCollectionEvent(const std::string& eventName, const std::string& key) override;

  struct Pending {
    double remaining;
    std::string object, op, arg;
  };

  Context& context_;
  DesktopHostSettings settings_;
  std::vector<Pending> pending_;
};

// Installs the host the `--host` settings choose: a desktop host built from them, or with
// binding=jni the Java host; returns an error line, or empty.
std::string prepareDesktopHost(Context& context, const HostSettingList& settings);

}  // namespace cradle
