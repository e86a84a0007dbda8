#pragma once
// Picture requests by address (http, https) or local file (a path or a file:// address),
// delivered on the main thread. Downloads run on one worker thread; local files are read at
// once. Either way the answer waits for the next deliverCompleted(), which the frame loop
// calls between frames, so a caller is never called back from inside its own request.
// An answer whose owner was destroyed in the meantime is dropped. Failures are logged.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/pictures/PictureResult.h"

namespace cradle {

class Context;

// Whose answer a request is: a component (usually the requesting script) or an object.
class PictureOwner {
 public:
  PictureOwner(Component* component) : component_(component), byComponent_(true) {}  // NOLINT
  PictureOwner(GameObject* object) : object_(object) {}                              // NOLINT
  PictureOwner(ObjectRef object) : object_(std::move(object)) {}                     // NOLINT

  bool alive() const {
    return byComponent_ ? static_cast<bool>(component_) : static_cast<bool>(object_);
  }

 private:
  Ref<Component> component_;
  ObjectRef object_;
  bool byComponent_ = false;
};

using PictureCallback = std::function<void(const PictureResult&)>;

class PictureService {
 public:
  explicit PictureService(Context& context);
  ~PictureService();
  PictureService(const PictureService&) = delete;
  PictureService& operator=(const PictureService&) = delete;

  // Starts loading `source`; `done` later receives the texture or the failure, while
  // `owner` is alive. The current limits apply. With `insideFolder`, a local file is read
  // only if the descriptor opened for it lies strictly inside that folder, whatever links
  // on its path pointed at when the caller checked it.
  void request(std::string_view source, PictureOwner owner, PictureCallback done,
               const std::filesystem::path& insideFolder = {});

  // Hands finished requests to their callers; called between frames.
  void deliverCompleted();
  // Waits up to `limit` for an answer to be ready for deliverCompleted(); true if one is.
  bool waitForCompleted(std::chrono::milliseconds limit);
  // Requests not yet delivered or dropped.
  std::size_t pending() const { return waiting_.size(); }

  const PictureLimits& limits() const { return limits_; }
  void setLimits(const PictureLimits& limits) { limits_ = limits; }

  // The read-only folder of pictures shipped with the game: <assetDir>/streaming.
  std::filesystem::path streamingFolder() const;
  std::filesystem::path streamingPath(std::string_view name) const;

 private:
  struct Waiting {
    PictureOwner owner;
    PictureCallback done;
  };
  struct Download {
    std::uint64_t id = 0;
    std::string source;
    std::string url;
    std::string name;
    PictureLimits limits;
  };
  struct Answer {
    std::uint64_t id = 0;
    PictureResult result;
  };

  void complete(Answer answer);
  void work(std::stop_token stop);

  Context& context_;
  PictureLimits limits_;
  std::uint64_t nextId_ = 1;
  std::unordered_map<std::uint64_t, Waiting> waiting_;  // main thread only

  std::mutex mutex_;  // guards downloads_ and answers_
  std::condition_variable_any downloadQueued_;
  std::condition_variable answerReady_;
  std::deque<Download> downloads_;
  std::deque<Answer> answers_;
  std::jthread worker_;  // last: stops and joins before the queues go away
};

}  // namespace cradle
