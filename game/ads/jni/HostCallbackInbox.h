#pragma once
// Callbacks from the Java host arrive on whatever Java thread the host uses. They wait here,
// under a lock, until the main thread hands them to the message queue between frames, so
// the engine delivers them in the next frame as it does every host message.
//
// Only the callbacks of the host contract get through: the host may address "ADManager",
// the publisher manager's object and "MobileController", each with its own operations, and
// nothing else. Any other object or operation is refused with a log line, so a host (or
// anything else that reaches the native entry) cannot run arbitrary game operations.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace cradle {

class Log;
class MessageQueue;

// Whether the host contract lets the host send `op` to `object`.
bool isHostCallback(std::string_view object, std::string_view op, std::string_view publisherObject);

class HostCallbackInbox {
 public:
  // A host that floods the game loses what does not fit; the loss is logged.
  static constexpr size_t kCapacity = 1024;

  // The inbox that the native entry of this process fills.
  static HostCallbackInbox& process();

  // Any thread.
  void push(std::string object, std::string op, std::string arg);

  // Main thread: posts the contract's callbacks in arrival order, logs the others.
  void deliver(MessageQueue& queue, Log& log, std::string_view publisherObject);

  // Forgets what is waiting (a new host starts with an empty inbox).
  void clear();

 private:
  struct Callback {
    std::string object, op, arg;
  };

  std::mutex mutex_;
  std::vector<Callback> waiting_;
  size_t dropped_ = 0;
};

}  // namespace cradle
