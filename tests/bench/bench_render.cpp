// One software-rendered frame (SDL's software renderer, the fallback without a GPU) of
// every scene of every build, after a few seconds of play: the draw list built from the
// world and painted into a 720 × 1280 surface, with the game started. A world frame runs between two draws, so
// moving objects and changing labels cost what they cost in a window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

#include "app/games.h"
#include "platform/ads/ad_test_double.h"
#include "platform/data/build_files.h"
#include "platform/render/sdl_screenshot.h"

namespace {

using namespace engine;

// The handlers the games' start buttons run.
const char* const kStartHandlers[] = {"Play", "StartGame", "StartGame1", "StartGameZestor", "ToGame",
                                      "StartAfterTutorial"};

struct Played {
  AdTestDouble ads;
  MemoryStore store;
  Runtime runtime;
  Played(const std::string& build, const std::string& scene) : runtime(options(build, scene), allGames()) {
    std::string error;
    if (!runtime.start(error)) throw std::runtime_error(error);
    // Past the start menu (and a tutorial behind it) by the first start button showing,
    // then four seconds of a player tapping the middle of the screen twice a second. The
    // hub is left alone: a tap there opens a game.
    for (int round = 0; round < 2; ++round) {
      runtime.frames(30);
      std::string ignored;
      for (const char* start : kStartHandlers)
        if (runtime.click(std::string("@") + start, ignored)) break;
    }
    for (int f = 0; f < 240; ++f) {
      if (f % 30 == 0 && build != "hub") runtime.tap({360, 700});
      runtime.frame();
    }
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

void softwareFrame(benchmark::State& state, std::string build, std::string scene) {
  Played run(build, scene);
  ScreenCapture capture;
  if (!capture.valid()) {
    state.SkipWithError("no software renderer");
    return;
  }
  capture.renderer().setAssets(run.runtime.sharedAssets());
  capture.draw(run.runtime.world());  // fonts opened, pictures loaded
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    run.runtime.frame();
    auto t0 = Clock::now();
    capture.draw(run.runtime.world());
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  state.counters["objects"] = static_cast<double>(run.runtime.world().objectCount());
}

}  // namespace

int main(int argc, char** argv) {
  for (const std::string& build : listBuilds(MINIGAMES_SOURCE_DIR))
    for (const SceneEntry& s : readBuildProfile(MINIGAMES_SOURCE_DIR, build).scenes)
      benchmark::RegisterBenchmark(("BM_SoftwareFrame/" + build + "/" + s.name).c_str(), softwareFrame, build,
                                   s.name)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
