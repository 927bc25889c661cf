#pragma once
// Routine: a component's resumable routine, written as a C++20 coroutine:
//
//   Routine GameController::Endgame() {
//     co_await WaitSeconds(2);
//     ...
//     co_await NextFrame();
//   }
//
// The scheduler runs its first step when it is started and resumes it between frames.

#include <exception>
#include <utility>

#include "platform/time/Coroutine.h"

namespace platform {

class Routine {
 public:
  struct promise_type {
    enum class Wait { None, Seconds, NextFrame };
    Wait wait = Wait::None;
    double seconds = 0;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coroutine::suspend_always initial_suspend() noexcept { return {}; }
    coroutine::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coroutine::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // The scheduler takes over the coroutine.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Waits at least this many seconds of game time: the routine resumes in the first frame at or past it.
struct WaitSeconds {
  explicit WaitSeconds(double wait) : seconds(wait) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = Routine::promise_type::Wait::Seconds;
    handle.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = Routine::promise_type::Wait::NextFrame;
  }
  void await_resume() const noexcept {}
};

}  // namespace platform
