// Where one frame's time went, phase by phase, for finding what made a slow frame slow
// (`--stats` prints the worst frame's). Timing is off unless asked for: each phase costs
// a clock read.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

enum class FramePhase : std::size_t {
  Input,        // sampling, ads and store ticks, systems' afterInput (UI controls)
  Start,        // onStart of components that came to life
  FixedUpdate,  // onFixedUpdate of every fixed step
  Physics,      // the systems' physics steps and contact callbacks
  Press,        // a pointer going down over an object
  Update,       // onUpdate
  Routines,     // timed routines resuming
  LateUpdate,   // onLateUpdate
  Draw,         // the systems' drawing
  EndOfFrame,   // destruction and a pending scene load
  Build,        // another build opening after the frame (the hub, a game's Exit)
  kCount
};

class FramePhases {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kCount = static_cast<std::size_t>(FramePhase::kCount);

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  // A new frame: every phase back to nothing, the clock started.
  void begin() {
    if (!enabled_) return;
    seconds_.fill(0);
    mark_ = Clock::now();
  }
  // The time since the last mark goes to `phase` (phases may come several times a frame).
  void mark(FramePhase phase) {
    if (!enabled_) return;
    Clock::time_point now = Clock::now();
    seconds_[static_cast<std::size_t>(phase)] += std::chrono::duration<double>(now - mark_).count();
    mark_ = now;
  }
  double seconds(FramePhase phase) const { return seconds_[static_cast<std::size_t>(phase)]; }
  const std::array<double, kCount>& all() const { return seconds_; }

  static const char* name(FramePhase phase) {
    static const char* const names[kCount] = {
        "input",    "start",       "fixed update", "physics",      "press", "update",
        "routines", "late update", "draw",         "end of frame", "build"};
    return names[static_cast<std::size_t>(phase)];
  }

 private:
  bool enabled_ = false;
  Clock::time_point mark_{};
  std::array<double, kCount> seconds_{};
};

}  // namespace engine
