// Benchmarks of the engine's physics step against the raw library's, in the same run:
// `Engine` and `Raw` are worlds with the same bodies, each with step().
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace bench {

template <class World>
void stepWorld(benchmark::State& state) {
  auto w = std::make_unique<World>();
  for (auto _ : state) w->step();
}

// Alternates one engine step and one raw step; reports the mean of each and the
// engine's overhead over the raw library in percent.
template <class Engine, class Raw>
void engineOverRaw(benchmark::State& state) {
  auto engineWorld = std::make_unique<Engine>();
  auto rawWorld = std::make_unique<Raw>();
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, rawSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    engineWorld->step();
    auto t1 = Clock::now();
    rawWorld->step();
    auto t2 = Clock::now();
    double e = std::chrono::duration<double>(t1 - t0).count();
    engineSeconds += e;
    rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(e);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["engine_us"] = engineSeconds / n * 1e6;
  state.counters["raw_us"] = rawSeconds / n * 1e6;
  state.counters["overhead_pct"] = (engineSeconds / rawSeconds - 1) * 100;
  state.counters["ratio"] = engineSeconds / rawSeconds;
}

}  // namespace bench
