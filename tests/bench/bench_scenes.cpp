// The real game scenes, headless: time per frame of each build's first scene and of
// the stacking game in play (rubble falling), as the headless runner runs them.
#include <benchmark/benchmark.h>

#include "app/games.h"
#include "platform/ads/ad_test_double.h"

namespace {

using namespace engine;

struct SceneRun {
  AdTestDouble ads;
  MemoryStore store;
  Runtime runtime;
  SceneRun(const std::string& build, const std::string& scene)
      : runtime(options(build, scene), allGames()) {
    std::string error;
    if (!runtime.start(error)) throw std::runtime_error(error);
  }
  RuntimeOptions options(const std::string& build, const std::string& scene) {
    RuntimeOptions o;
    o.assets = MINIGAMES_SOURCE_DIR;
    o.build = build;
    o.scene = scene;
    o.ads = &ads;
    o.store = &store;
    return o;
  }
};

void BM_SceneFrame(benchmark::State& state, const char* build, const char* scene) {
  SceneRun run(build, scene);
  run.runtime.frames(10);  // every component started (start menus freeze time here)
  run.runtime.world().time().setTimeScale(1);  // past any start menu: motion and physics run
  for (auto _ : state) run.runtime.frame();
  state.counters["objects"] = static_cast<double>(run.runtime.world().objectCount());
}
BENCHMARK_CAPTURE(BM_SceneFrame, hub, "hub", "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, stack_ver2, "stack", "ver2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, words, "words", "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, pins, "pins", "")->Unit(benchmark::kMicrosecond);

// Loading a scene from its file, checks included, as a restart does: after frames of the
// scene it replaces in play (timed: the load alone, the old scene's teardown with it).
void BM_SceneLoad(benchmark::State& state, const char* build, const char* scene) {
  SceneRun run(build, scene);
  for (auto _ : state) {
    state.PauseTiming();
    run.runtime.frame();  // components started (a start menu freezes time here)
    run.runtime.world().time().setTimeScale(1);
    run.runtime.frames(2);  // in play: physics steps
    state.ResumeTiming();
    run.runtime.world().loadScene(scene);
    benchmark::DoNotOptimize(run.runtime.world().objectCount());
  }
}
BENCHMARK_CAPTURE(BM_SceneLoad, stack_ver2, "stack", "ver2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneLoad, words, "words", "Glyphquiz")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneLoad, colorswitch, "colorswitch", "ColorSwitch")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
