/*
 * Carries picture requests from address to callback. Each request parks its owner and callback
 * under a fresh id, then is either answered on the spot or queued for the worker thread. Both
 * routes end in the same answer queue, and delivery matches answers to parked callbacks by id. The
 * two queues are shared under mutex_, while the worker never touches waiting_, which therefore has
 * no lock.
 */
#include "engine/pictures/PictureService.h"

#include "engine/context/Context.h"
#include "engine/pictures/PictureDecoder.h"
#include "engine/pictures/PictureFetch.h"
#include "engine/pictures/PictureSource.h"

namespace cradle {

namespace {

// Decoding happens on the calling thread: the requester's for local files, the worker for
// downloads. The source and status are filled in last because the decoder's result replaces the
// whole object.
PictureResult toResult(std::string source, FetchedBytes fetched, std::string name,
                       const PictureLimits& limits) {
  PictureResult result;
  if (fetched.failure == PictureFailure::None) {
    result = decodePicture(fetched.bytes, std::move(name), limits);
  } else {
    result.failure = fetched.failure;
    result.reason = std::move(fetched.reason);
  }
  result.source = std::move(source);
  result.httpStatus = fetched.httpStatus;
  return result;
}

}  // namespace

PictureService::PictureService(Context& context) : context_(context) {}

// The stop request wakes an idle worker and aborts a running transfer through its token. Requests
// still undelivered are dropped without a callback.
PictureService::~PictureService() {
  if (worker_.joinable()) {
    worker_.request_stop();
    worker_.join();
  }
}

void PictureService::request(std::string_view source, PictureOwner owner, PictureCallback done,
                             const std::filesystem::path& insideFolder) {
  const std::uint64_t id = nextId_++;
  waiting_.emplace(id, Waiting{std::move(owner), std::move(done)});
  PictureSource parsed = parsePictureSource(source);
  switch (parsed.kind) {
    case PictureSource::Kind::Invalid: {
      FetchedBytes bad;
      bad.failure = PictureFailure::BadAddress;
      bad.reason = std::move(parsed.error);
      complete({id, toResult(std::string(source), std::move(bad), {}, limits_)});
      return;
    }
    case PictureSource::Kind::Local:
      complete(
          {id, toResult(std::string(source), readPictureFile(parsed.path, limits_, insideFolder),
                        std::move(parsed.name), limits_)});
      return;
    case PictureSource::Kind::Remote:
      break;
  }
  {
    std::lock_guard lock(mutex_);
    // The job carries its own copy of the limits, so a later setLimits does not affect it and the
    // worker never reads limits_.
    downloads_.push_back(
        {id, std::string(source), std::move(parsed.url), std::move(parsed.name), limits_});
  }
  // Started on first use so that contexts which never download own no thread.
  if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
  downloadQueued_.notify_one();
}

void PictureService::complete(Answer answer) {
  {
    std::lock_guard lock(mutex_);
    answers_.push_back(std::move(answer));
  }
  answerReady_.notify_all();
}

void PictureService::work(std::stop_token stop) {
  for (;;) {
    Download job;
    {
      std::unique_lock lock(mutex_);
      // False means a stop was requested with nothing queued. If jobs remain at that moment one is
      // still taken, and the stop check after the download ends the loop.
      if (!downloadQueued_.wait(lock, stop, [this] { return !downloads_.empty(); })) return;
      job = std::move(downloads_.front());
      downloads_.pop_front();
    }
    // Runs without the lock, so new requests can be queued during a long transfer.
    FetchedBytes fetched = downloadPicture(job.url, job.limits, stop);
    if (stop.stop_requested()) return;
    complete({job.id, toResult(std::move(job.source), std::move(fetched), std::move(job.name),
                               job.limits)});
  }
}

bool PictureService::waitForCompleted(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return answerReady_.wait_for(lock, limit, [this] { return !answers_.empty(); });
}

void PictureService::deliverCompleted() {
  std::unique_lock lock(mutex_);
  // The usual frame has nothing to hand over, and a deque allocates as it is made.
  if (answers_.empty()) return;
  std::deque<Answer> ready;
  // Taking the whole batch and unlocking lets a callback call request, which locks mutex_ itself.
  // An answer produced that way waits for the next delivery.
  ready.swap(answers_);
  lock.unlock();
  for (Answer& answer : ready) {
    // The entry is always there: it is added before its request can be answered, and each id is
    // answered at most once.
    auto it = waiting_.find(answer.id);
    // Moved out and erased before the callback runs, because a new request made inside it may
    // rehash waiting_ and invalidate the iterator.
    Waiting waiting = std::move(it->second);
    waiting_.erase(it);
    const PictureResult& result = answer.result;
    if (!result.ok())
      context_.log().warning("picture '" + result.source + "' failed: " + result.reason);
    if (waiting.owner.alive() && waiting.done) waiting.done(result);
  }
}

std::filesystem::path PictureService::streamingFolder() const {
  return context_.assetDir() / "streaming";
}

std::filesystem::path PictureService::streamingPath(std::string_view name) const {
  return streamingFolder() / std::string(name);
}

}  // namespace cradle
