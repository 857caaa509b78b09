// What a run cost: frame times, what was alive at the end, and the process's peak
// memory, for `--stats` (headless and windowed) and the window's F3 key.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/frame_phases.h"

namespace engine {

class World;

class RunStats {
 public:
  using Clock = std::chrono::steady_clock;

  // Marks the first frame's start: the time from program start to it is reported.
  void firstFrame();
  // One frame's work, in seconds (the world's frame, and in a window its drawing); with
  // the game frame it was and where its time went, when timed by phase.
  void frame(double seconds, long gameFrame = 0, const FramePhases* phases = nullptr);
  // A window's presented frame (after the pause to its deadline).
  void presented() { ++presented_; }

  long frames() const { return frames_; }
  // "frames N, mean X ms, 99th percentile Y ms, worst Z ms"
  std::string frameLine() const;
  // "slowest frames: 812 3.104 ms (physics 2.710, update 0.201), 95 2.400 ms (...), ..."
  // The kSlowest slowest, slowest first, each with its phases of at least 5% of it:
  // a slow frame that comes back at the same game frame run after run is the game's own,
  // not the machine's.
  std::string slowestLine() const;
  static constexpr std::size_t kSlowest = 5;
  // "objects N, bodies B, peak memory M MB, start to first frame S ms"
  std::string endLine(World& world) const;
  // "presented F frames a second over T s, cpu C% of a core" (both since the first frame)
  std::string windowLine() const;

 private:
  // Frame times by bucket, each 1% wider than the one before, so a run of any length
  // costs the same memory; the 99th percentile is told to within 1%.
  static constexpr double kFirstBucket = 1e-7;  // seconds
  static constexpr double kGrowth = 1.01;
  std::vector<std::uint32_t> buckets_;
  long frames_ = 0;
  double sum_ = 0, worst_ = 0;
  Clock::time_point first_{};
  double cpuAtFirst_ = 0;  // seconds of CPU the process had used by the first frame
  long presented_ = 0;
  struct Slow {
    double seconds = -1;
    long gameFrame = 0;
    bool phased = false;
    std::array<double, FramePhases::kCount> phases{};
  };
  std::array<Slow, kSlowest> slowest_{};  // slowest first
};

}  // namespace engine
