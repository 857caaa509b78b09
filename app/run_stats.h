// What a run cost: frame times, what was alive at the end, and the process's peak
// memory, for `--stats` (headless and windowed) and the window's F3 key.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class World;

class RunStats {
 public:
  using Clock = std::chrono::steady_clock;

  // Marks the first frame's start: the time from program start to it is reported.
  void firstFrame();
  // One frame's work, in seconds (the world's frame, and in a window its drawing).
  void frame(double seconds);
  // A window's presented frame (after the pause to its deadline).
  void presented() { ++presented_; }

  long frames() const { return frames_; }
  // "frames N, mean X ms, 99th percentile Y ms, worst Z ms"
  std::string frameLine() const;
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
};

}  // namespace engine
