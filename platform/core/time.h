// Game time: the frame's scaled step, the fixed physics step, scaled time since the
// program started, and the global time scale (which outlives scene loads).
#pragma once

namespace engine {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;  // seconds of scaled time per physics step

  // Seconds of scaled time this frame (dt × time scale); inside a fixed step, the fixed step.
  float deltaTime() const { return inFixedStep_ ? kFixedStep : delta_ * scale_; }
  // Real seconds this frame, whatever the time scale.
  float unscaledDeltaTime() const { return delta_; }
  float fixedDeltaTime() const { return kFixedStep; }
  // Scaled seconds since the program started; survives scene loads.
  float time() const { return static_cast<float>(scaledTime_); }
  double timePrecise() const { return scaledTime_; }
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return scale_; }
  // 0 freezes motion, physics and timed routines; negative values are treated as 0.
  void setTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
  long frameCount() const { return frame_; }

  // Called by the world; a paused frame passes no scaled time.
  void beginFrame(float dt, bool paused = false) {
    delta_ = dt;
    framePaused_ = paused;
    if (!paused) scaledTime_ += static_cast<double>(dt) * scale_;
    unscaledTime_ += dt;
    ++frame_;
  }
  // The pause came or went inside the frame, after it began: the frame's scaled time
  // goes or comes with it, so a paused span passes none at all.
  void setFramePaused(bool paused) {
    if (paused == framePaused_) return;
    framePaused_ = paused;
    scaledTime_ += (paused ? -1.0 : 1.0) * static_cast<double>(delta_) * scale_;
  }
  void setInFixedStep(bool v) { inFixedStep_ = v; }

 private:
  float delta_ = 0;
  float scale_ = 1;
  double scaledTime_ = 0;
  double unscaledTime_ = 0;
  long frame_ = 0;
  bool inFixedStep_ = false;
  bool framePaused_ = false;
};

}  // namespace engine
