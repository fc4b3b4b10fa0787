// Routines: work that goes on over several frames, written as coroutines.
//
//   Routine Chest::Open(int prize) {
//     co_await Seconds(0.5f);
//     co_await Shake();  // another routine, run to its end
//     while (!lid_->IsOpen()) co_await NextFrame();
//   }
//   RoutineHandle opening = StartRoutine(Open(3));
//
// Take parameters by value, and never make a routine of a capturing lambda. A routine that is a method of a Tracked
// object ends with that object, whichever component runs it. An exception ends the routine and is logged.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "core/ref.h"

namespace kivo {

struct Job;

// Frame and timed waits end after the frame's updates, never in the frame they began; end-of-frame waits after those.
struct Wait {
  enum class Until { GameTime, RealTime, EndOfFrame };
  Until until = Until::GameTime;
  float seconds = 0;
};

inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {Wait::Until::EndOfFrame}; }
inline Wait Seconds(float seconds) { return {Wait::Until::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Until::RealTime, seconds}; }

// Names a started routine. Dropping it does not stop the routine; another routine may co_await it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Job> job) : job_(std::move(job)) {}

  bool IsRunning() const;
  void Stop() const;  // from inside the routine, it ends at its next wait

 private:
  std::weak_ptr<Job> job_;
};

class [[nodiscard]] Routine {
 public:
  struct Promise;
  using promise_type = Promise;
  using Handle = std::coroutine_handle<Promise>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  struct Nested;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Runs an inner routine in place of the one that awaits it. Its exception goes on in the outer one.
struct Routine::Nested {
  bool await_ready() const { return !inner.handle_; }
  std::coroutine_handle<> await_suspend(Handle outer) const;
  void await_resume() const;

  Routine inner;
};

struct Routine::Promise {
  struct ReturnToOuter : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
  };

  Promise() = default;
  template <class Self, class... Args>
  explicit Promise(Self& object, Args&...) {
    if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Tracked*>)
      self = static_cast<const Tracked&>(object).Lifetime();
  }

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  ReturnToOuter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { exception = std::current_exception(); }

  std::suspend_always await_transform(Wait wait);
  Nested await_transform(Routine inner) { return {std::move(inner)}; }
  Nested await_transform(RoutineHandle other);

  Job* job = nullptr;
  Handle outer;
  Life self;
  std::exception_ptr exception;
};

}  // namespace kivo
