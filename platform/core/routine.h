// Timed routines as C++20 coroutines.
//
//   Routine Spin() {
//     co_await WaitSeconds{5.0f};   // five seconds of scaled time
//     ...
//   }
//   startRoutine(Spin());
//
// A routine belongs to the component that started it and is destroyed with it, so a
// routine written as a member coroutine may use `this` freely.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <new>
#include <string_view>
#include <utility>

namespace engine {

class Component;

// Routine frames come from a pool of freed frames of the same size: games restart the
// same routines over and over, and a restart should not cost two heap calls. The pool's
// fast path is inline, since a restart is little more than a frame freed and taken again.
namespace routine_pool {
// Size classes of 16 bytes up to 1 KiB; larger frames go to the heap. Freed frames are
// kept until the program ends: at most as many as ever ran at once.
inline constexpr std::size_t kStep = 16, kPooledMax = 1024;
struct FreeFrame {
  FreeFrame* next;
};
inline FreeFrame* freeFrames[kPooledMax / kStep + 1] = {};
// Sanitizer builds skip the pool, so a routine frame used after it ended is caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kEnabled = false;
#else
inline constexpr bool kEnabled = true;
#endif
}  // namespace routine_pool

inline void* allocateRoutineFrame(std::size_t bytes) {
  using namespace routine_pool;
  if (!kEnabled || bytes > kPooledMax) return ::operator new(bytes);
  std::size_t k = (bytes + kStep - 1) / kStep;
  if (FreeFrame* f = freeFrames[k]) {
    freeFrames[k] = f->next;
    return f;
  }
  return ::operator new(k * kStep);
}

inline void freeRoutineFrame(void* frame, std::size_t bytes) noexcept {
  using namespace routine_pool;
  if (!kEnabled || bytes > kPooledMax) {
    ::operator delete(frame);
    return;
  }
  auto* f = static_cast<FreeFrame*>(frame);
  std::size_t k = (bytes + kStep - 1) / kStep;
  f->next = freeFrames[k];
  freeFrames[k] = f;
}

class Routine {
 public:
  struct promise_type {
    static void* operator new(std::size_t bytes) { return allocateRoutineFrame(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { freeRoutineFrame(frame, bytes); }
    // The wait it is in, in seconds of scaled time from now; 0 waits for the next frame.
    // The world turns it into a deadline when the routine suspends.
    float wait = 0;
    Component* owner = nullptr;  // the component that started it, for messages
    bool running = false;        // on the stack now: it is destroyed only once suspended
    Routine get_return_object() {
      return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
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

  Handle release() { return std::exchange(handle_, {}); }
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  Handle handle_{};
};

// The shortest interval a repeat may have. A wait or interval of 0 s or less (or NaN)
// would repeat every frame, and a 0 s wait would resume even at time scale 0; such a
// value is taken as kMinInterval instead, with one error line per component naming
// `what` (a field, say "PlateSpawner.WaitTime") and the component's object.
inline constexpr float kMinInterval = 0.1f;
float positiveInterval(float seconds, Component* owner, std::string_view what = "timed wait");

// Waits a number of seconds of scaled game time (frozen while the time scale is 0).
// The seconds must be positive (see positiveInterval); `what` names them in the error.
struct WaitSeconds {
  float seconds;
  const char* what = "timed wait";
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = seconds > 0 ? seconds : positiveInterval(seconds, h.promise().owner, what);
  }
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = 0;
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
