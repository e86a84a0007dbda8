#pragma once
// The scheduler's host class in Java: each call looks the class up afresh (the class
// reference is not kept) and calls its static method with the contract's argument types.

#include <memory>
#include <string>

#include "game/ads/Host.h"

namespace cradle {

struct JniRuntime;

class JniHostClass final : public HostClass {
 public:
  JniHostClass(std::shared_ptr<const JniRuntime> runtime, std::string className);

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

 private:
  template <typename... Args>
  void call(const char* method, Args&&... args);

  std::shared_ptr<const JniRuntime> runtime_;
  std::string className_;
};

}  // namespace cradle
