// Benchmarks of the engine's physics step against the raw library's, in the same run:
// `Engine` and `Raw` are worlds with the same bodies, each with step(), made from the
// same constructor arguments. A world with prepare() has it called before each step,
// untimed (bodies replaced between frames); one with counters(state, side) adds its own.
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
template <class Engine, class Raw, class... Args>
void engineOverRaw(benchmark::State& state, const Args&... args) {
  auto engineWorld = std::make_unique<Engine>(args...);
  auto rawWorld = std::make_unique<Raw>(args...);
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, rawSeconds = 0;
  for (auto _ : state) {
    if constexpr (requires { engineWorld->prepare(); }) engineWorld->prepare();
    if constexpr (requires { rawWorld->prepare(); }) rawWorld->prepare();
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
  if constexpr (requires { engineWorld->counters(state, "engine_"); }) engineWorld->counters(state, "engine_");
  if constexpr (requires { rawWorld->counters(state, "raw_"); }) rawWorld->counters(state, "raw_");
}

}  // namespace bench
