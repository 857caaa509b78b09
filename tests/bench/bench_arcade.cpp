// The bottle game, the plate game and the flip runner in endless play, headless, through
// their real scenes: time per frame once the spawners have filled the screen. Each game
// is kept from ending the way a perfect player would keep it going, so every timed frame
// spawns, moves and removes things as play does: lost bottles are forgiven, plates fall
// through the floor and leave the view, the runner stands out of the obstacles' way.
#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "app/games.h"
#include "game/arcade/bottle/destroyer.h"
#include "platform/ads/ad_test_double.h"
#include "platform/physics2d/collider2d.h"

namespace {

using namespace engine;

struct Play {
  AdTestDouble ads;
  MemoryStore store;
  Runtime runtime;
  explicit Play(const std::string& build) : runtime(options(build), allGames()) {
    std::string error;
    if (!runtime.start(error)) throw std::runtime_error(error);
  }
  RuntimeOptions options(const std::string& build) {
    RuntimeOptions o;
    o.assets = MINIGAMES_SOURCE_DIR;
    o.build = build;
    o.ads = &ads;
    o.store = &store;
    return o;
  }
  void start(const std::string& button) {
    runtime.frames(2);
    std::string error;
    if (!runtime.click(button, error)) throw std::runtime_error(error);
  }
};

// `keepGoing` runs before every frame; 20 s of warm-up fill the screen first.
void BM_EndlessPlay(benchmark::State& state, const char* build, const char* startButton,
                    const std::function<void(World&)>& setUp, const std::function<void(World&)>& keepGoing) {
  Play play(build);
  World& world = play.runtime.world();
  setUp(world);
  play.start(startButton);
  for (int i = 0; i < 20 * 60; ++i) {
    keepGoing(world);
    play.runtime.frame();
  }
  for (auto _ : state) {
    keepGoing(world);
    play.runtime.frame();
  }
  if (world.time().timeScale() == 0) state.SkipWithError("the game ended");
  state.counters["objects"] = static_cast<double>(world.objectCount());
}

void nothing(World&) {}

BENCHMARK_CAPTURE(BM_EndlessPlay, bottle, "bottle", "StartButton", nothing,
                  [](World& w) { w.findObject("Floor")->getComponent<game::Destroyer>()->count = 0; })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EndlessPlay, plate, "plate", "StartButton",
                  [](World& w) { w.findObject("Floor")->getComponent<BoxCollider2D>()->setEnabled(false); },
                  nothing)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EndlessPlay, flip, "flip", "StartButton",
                  [](World& w) { w.findObject("Player")->setPosition({0, -30, 0}); }, nothing)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
