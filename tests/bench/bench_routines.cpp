// Timed routines restarted all at once: N objects, each restarting its 5 s routine
// every 5 s (stop, then start again), frame after frame for 20 s of game time. Reports
// the median, 99th percentile and worst frame; a restart that searched every running
// routine would make the restart frames grow with the square of N.
//
// Two worlds: bare objects stepped as a headless run steps them, and objects that each
// show a small square their routine blinks, with every frame's picture built as a
// window builds it before painting (the painting itself is left out).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_renderer.h"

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
    if (auto* s = gameObject().getComponent<SpriteRenderer>()) s->visible = !s->visible;
  }
};

enum class Scene { Bare, Drawn };

void populate(World& world, int count, Scene scene) {
  if (scene == Scene::Drawn) {
    GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->setPosition({0, 0, -10});
    auto* c = cam->addComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = 6.4f;
  }
  for (int i = 0; i < count; ++i) {
    GameObject* o = world.createObject("Blinker");
    o->addComponent<Restarter>();
    if (scene == Scene::Bare) continue;
    // A grid of squares over the screen, 100 across.
    o->setPosition({-3.5f + 0.07f * (i % 100), -6.3f + 0.07f * (i / 100 % 180), 0});
    auto* s = o->addComponent<SpriteRenderer>();
    s->shape = Shape::Rect;
    s->size = {0.05f, 0.05f};
  }
}

// The machine is shared: a frame that another process interrupted is not the engine's
// cost. Each pass runs the same frames in a fresh world; each frame counts at its
// fastest over the passes, so only a spike that every pass shows is reported.
constexpr int kFrames = 1200;  // 20 s: four restarts of every routine

void restartFrames(benchmark::State& state, Scene scene) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> fastest(kFrames, 1e9);
  std::size_t drawn = 0;
  DrawList list;  // kept, as the window keeps its own
  for (auto _ : state) {
    World world;
    populate(world, static_cast<int>(state.range(0)), scene);
    // Started, first routines running; drawn as a window draws every frame, so the
    // first timed frame is not the world's first picture.
    for (int i = 0; i < 10; ++i) {
      world.runFrame(1.0f / 60, false);
      if (scene == Scene::Drawn) buildDrawList(world, list);
    }
    double total = 0;
    for (int f = 0; f < kFrames; ++f) {
      auto t0 = Clock::now();
      world.runFrame(1.0f / 60, false);
      if (scene == Scene::Drawn) {
        buildDrawList(world, list);
        drawn += list.commands.size();
      }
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
  benchmark::DoNotOptimize(drawn);
}

void BM_RoutineRestart(benchmark::State& state) { restartFrames(state, Scene::Bare); }
void BM_RoutineRestartDrawn(benchmark::State& state) { restartFrames(state, Scene::Drawn); }

#define RESTART_COUNTS(b) \
  b->Arg(1000)->Arg(3000)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond)
RESTART_COUNTS(BENCHMARK(BM_RoutineRestart));  // 5 iterations: passes
RESTART_COUNTS(BENCHMARK(BM_RoutineRestartDrawn));

}  // namespace

BENCHMARK_MAIN();
