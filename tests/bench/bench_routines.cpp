// Timed routines restarted all at once: N objects, each restarting its 5 s routine
// every 5 s (stop, then start again), frame after frame for 20 s of game time. Reports
// the median, 99th percentile and worst frame; a restart that searched every running
// routine would make the restart frames grow with the square of N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/core/world.h"

namespace {

using namespace engine;

struct Restarter : Component {
  float every = 5;  // seconds of scaled time
  double next = 0;
  int blinks = 0;
  void onUpdate() override {
    if (world().time().timePrecise() < next) return;
    next += every;
    stopAllRoutines();
    startRoutine(blink());
  }
  Routine blink() {
    co_await WaitSeconds{every};
    ++blinks;  // reached only if a restart came late
  }
};

// The machine is shared: a frame that another process interrupted is not the engine's
// cost. Each pass runs the same frames in a fresh world; each frame counts at its
// fastest over the passes, so only a spike that every pass shows is reported.
constexpr int kFrames = 1200;  // 20 s: four restarts of every routine

void BM_RoutineRestart(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> fastest(kFrames, 1e9);
  for (auto _ : state) {
    World world;
    for (int i = 0; i < state.range(0); ++i) world.createObject("Blinker")->addComponent<Restarter>();
    for (int i = 0; i < 10; ++i) world.runFrame(1.0f / 60, false);  // started, first routines running
    double total = 0;
    for (int f = 0; f < kFrames; ++f) {
      auto t0 = Clock::now();
      world.runFrame(1.0f / 60, false);
      double s = std::chrono::duration<double>(Clock::now() - t0).count();
      total += s;
      fastest[f] = std::min(fastest[f], s * 1e3);
    }
    state.SetIterationTime(total / kFrames);
  }
  std::vector<double> frames = fastest;
  std::sort(frames.begin(), frames.end());
  double median = frames[frames.size() / 2];
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["worst_ms"] = frames.back();
  state.counters["worst_over_median"] = frames.back() / median;
}
BENCHMARK(BM_RoutineRestart)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Iterations(5)  // passes
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
