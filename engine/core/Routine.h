#pragma once
// Timed sequences: a script operation written as a coroutine that waits between its steps.
//
//   Routine Blink() {
//     show();
//     co_await seconds(0.5);       // game time
//     hide();
//     co_await realSeconds(1);     // real time, runs at time scale 0 too
//     co_await nextFrame();
//     co_await until([this] { return ready_; });
//   }
//
// A routine runs at once up to its first wait when started; the scheduler resumes it in
// the frame phase of delayed calls once its wait is over.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace cradle {

struct Wait {
  enum class Kind { Frame, GameSeconds, RealSeconds, Until };
  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Runs up to the next wait (or the end).
  void resume() {
    if (!done()) handle_.resume();
  }
  const Wait& wait() const { return handle_.promise().wait; }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// What a routine awaits. Each stores its wait in the promise and suspends.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() {
  return {Wait{Wait::Kind::Frame, 0, {}}};
}
inline WaitAwaiter seconds(double s) {
  return {Wait{Wait::Kind::GameSeconds, s, {}}};
}
inline WaitAwaiter realSeconds(double s) {
  return {Wait{Wait::Kind::RealSeconds, s, {}}};
}
inline WaitAwaiter until(std::function<bool()> condition) {
  return {Wait{Wait::Kind::Until, 0, std::move(condition)}};
}

}  // namespace cradle
