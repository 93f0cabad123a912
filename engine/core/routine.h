#pragma once
// Waiting routines as C++20 coroutines. A routine function returns Routine and
// uses co_await on the waits below; a host component starts it. The promise
// only records what the routine waits for: the scheduler decides when to
// resume it (see routine_scheduler.h).
//
// Write routines as member functions taking their parameters by value. No
// coroutine lambdas, and no capturing lambda inside a co_await expression.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

/// Identifies one started routine; a stale handle (routine ended, slot reused)
/// matches nothing.
struct RoutineHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;
  [[nodiscard]] constexpr bool IsNull() const { return slot == 0; }
  constexpr bool operator==(const RoutineHandle&) const = default;

  /// `co_await handle` waits until that routine has ended or been stopped.
  [[nodiscard]] bool await_ready() const noexcept { return IsNull(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> h) const noexcept;
  void await_resume() const noexcept {}
};

struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Routine, Until };
  Kind kind = Kind::None;
  uint64_t frame = 0;  ///< frame count when the wait began
  double until = 0;    ///< time (scaled or real) at which the wait ends
  RoutineHandle other;
  std::function<bool()> predicate;
};

/// Time stamps the awaiters need; provided by the runtime.
struct RoutineClock {
  static uint64_t Frame();
  static double ScaledTime();
  static double RealTime();
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  /// Hands the coroutine frame over (to the scheduler).
  Handle Release() { return std::exchange(handle_, {}); }
  [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

template <class Promise>
void RoutineHandle::await_suspend(std::coroutine_handle<Promise> h) const noexcept {
  h.promise().wait = {RoutineWait::Kind::Routine, RoutineClock::Frame(), 0, *this, {}};
}

/// Waits until a later frame.
struct NextFrame {
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::NextFrame, RoutineClock::Frame(), 0, {}, {}};
  }
  void await_resume() const noexcept {}
};

/// Waits this many seconds of scaled time (stands still while the scale is 0).
struct WaitSeconds {
  double seconds = 0;
  explicit WaitSeconds(double s) : seconds(s) {}
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::ScaledSeconds,
                        RoutineClock::Frame(),
                        RoutineClock::ScaledTime() + seconds,
                        {},
                        {}};
  }
  void await_resume() const noexcept {}
};

/// Waits this many seconds of real time (runs while the game is paused).
struct WaitRealSeconds {
  double seconds = 0;
  explicit WaitRealSeconds(double s) : seconds(s) {}
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::RealSeconds,
                        RoutineClock::Frame(),
                        RoutineClock::RealTime() + seconds,
                        {},
                        {}};
  }
  void await_resume() const noexcept {}
};

/// Waits until the predicate holds, tested once per frame from the next frame on.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = {
        RoutineWait::Kind::Until, RoutineClock::Frame(), 0, {}, std::move(predicate)};
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
