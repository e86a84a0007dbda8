/*
 * Takes host callbacks from foreign threads and passes the permitted ones to the main thread's
 * message queue. push() only stores under the lock; deliver() takes the whole batch, filters it by
 * object and operation, and posts what remains. Losses are counted in push() and logged in
 * deliver(), which has the log at hand.
 */
#include "game/ads/jni/HostCallbackInbox.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "game/ads/Host.h"

namespace cradle {

namespace {

constexpr std::array kAdManagerOps = {
    hostcb::kOnVideoShow,
    hostcb::kOnVideoComplete,
    hostcb::kOnVideoFailed,
    hostcb::kOnVideoClose,
    hostcb::kOnBannerClose,
    hostcb::kOnRetrurnBtnStr,
    hostcb::kEnterVivoGameCenterSucccess,
    hostcb::kZorvelExitGame,
};

constexpr std::array kPublisherOps = {
    hostcb::kCallBackPackageType,    hostcb::kCallBackChannelID,
    hostcb::kCallBackVideoRewardAd,  hostcb::kCallBackInterstialAd,
    hostcb::kCallBackBannerAd,       hostcb::kCallBackSplashAd,
    hostcb::kCallBackMoreGameSwitch, hostcb::kCallBackCloseInterstialAd,
};

template <size_t N>
bool contains(const std::array<const char*, N>& ops, std::string_view op) {
  // Compares text, not pointers, because `op` is a string_view.
  return std::any_of(ops.begin(), ops.end(), [op](const char* known) { return op == known; });
}

}  // namespace

bool isHostCallback(std::string_view object, std::string_view op,
                    std::string_view publisherObject) {
  if (object == hostcb::kAdManagerObject && contains(kAdManagerOps, op)) return true;
  // The publisher's object name is supplied by the caller, unlike the two fixed names, so it must
  // match the name the host addresses.
  if (object == publisherObject && contains(kPublisherOps, op)) return true;
  return object == hostcb::kMobileControllerObject && op == hostcb::kCallBackVedioRewardAdCode;
}

HostCallbackInbox& HostCallbackInbox::process() {
  // Never destroyed: a Java thread may still call in while the process exits.
  static auto* inbox = new HostCallbackInbox;
  return *inbox;
}

void HostCallbackInbox::push(std::string object, std::string op, std::string arg) {
  std::lock_guard lock(mutex_);
  // The newest callbacks are the ones lost: if 1030 arrive between deliveries, the first 1024 stay
  // and 6 are counted.
  if (waiting_.size() >= kCapacity) {
    ++dropped_;
    return;
  }
  waiting_.push_back({std::move(object), std::move(op), std::move(arg)});
}

void HostCallbackInbox::deliver(MessageQueue& queue, Log& log, std::string_view publisherObject) {
  // Swapped out under the lock and handled after it, so a Java thread in push() need not wait for
  // logging or posting.
  std::vector<Callback> batch;
  size_t dropped = 0;
  {
    std::lock_guard lock(mutex_);
    batch.swap(waiting_);
    std::swap(dropped, dropped_);
  }
  if (dropped > 0) {
    log.error("host callbacks: " + std::to_string(dropped) + " lost, more than " +
              std::to_string(kCapacity) + " arrived between two frames");
  }
  for (Callback& c : batch) {
    if (!isHostCallback(c.object, c.op, publisherObject)) {
      log.error("host callback " + c.op + " for '" + c.object +
                "' refused: not a callback the host may send");
      continue;
    }
    queue.post(std::move(c.object), std::move(c.op), std::move(c.arg));
  }
}

void HostCallbackInbox::clear() {
  std::lock_guard lock(mutex_);
  waiting_.clear();
  // Reset too, so losses under the previous host are not logged against the new one.
  dropped_ = 0;
}

}  // namespace cradle
