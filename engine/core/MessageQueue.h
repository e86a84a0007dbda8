#pragma once
// Messages from the host to scene objects by name: queued from anywhere, delivered on the
// main thread between frames to every script of the named object that has the operation.

#include <string>
#include <vector>

namespace cradle {

class World;
class Log;

class MessageQueue {
 public:
  void post(std::string object, std::string op, std::string arg);
  // Delivers everything queued so far; messages posted during delivery wait for the next.
  void deliver(World& world, Log& log);
  bool empty() const { return queue_.empty(); }

 private:
  struct Message {
    std::string object, op, arg;
  };
  std::vector<Message> queue_;
};

}  // namespace cradle
