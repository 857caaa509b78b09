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
#include <string_view>
#include <utility>

namespace engine {

class Component;

// Routine frames come from a pool of freed frames of the same size: games restart the
// same routines over and over, and a restart should not cost two heap calls.
void* allocateRoutineFrame(std::size_t bytes);
void freeRoutineFrame(void* frame, std::size_t bytes) noexcept;

class Routine {
 public:
  struct promise_type {
    static void* operator new(std::size_t bytes) { return allocateRoutineFrame(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { freeRoutineFrame(frame, bytes); }
    double resumeAt = 0;     // scaled time at which the routine may go on
    bool waitFrame = false;  // resume on a later frame whatever the time
    long frame = 0;          // frame in which the wait began
    std::size_t slot = 0;    // where the world keeps it, so it is found without a search
    Component* owner = nullptr;  // the component that started it, for messages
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

// The scaled time now; set by the world each frame so a wait knows where it starts.
double routineClock();
long routineFrame();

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
    float s = seconds > 0 ? seconds : positiveInterval(seconds, h.promise().owner, what);
    h.promise().resumeAt = routineClock() + s;
    h.promise().waitFrame = false;
  }
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitFrame = true;
    h.promise().frame = routineFrame();
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
