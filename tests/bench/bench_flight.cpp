// The flight game's real scene, headless, crowded: N live missiles homing on the plane
// and meeting one another. Missiles that met something are replaced (untimed) before
// each frame, at random places on a ring around the plane, so every timed frame starts
// with exactly N alive. The plane cannot die: its lives are set out of reach.
#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "app/games.h"
#include "game/flight/game_manager_flight.h"
#include "game/flight/missile_spawn.h"
#include "platform/ads/ad_test_double.h"
#include "platform/core/refs.h"

namespace {

using namespace engine;

template <class Manager, class Spawner>
void BM_HomingMissiles(benchmark::State& state, const char* build) {
  AdTestDouble ads;
  MemoryStore store;
  RuntimeOptions o;
  o.assets = MINIGAMES_SOURCE_DIR;
  o.build = build;
  o.ads = &ads;
  o.store = &store;
  Runtime runtime(o, allGames());
  std::string error;
  if (!runtime.start(error)) throw std::runtime_error(error);
  World& world = runtime.world();
  runtime.frames(2);
  auto* manager = world.findObject("GameManager")->getComponent<Manager>();
  auto* spawner = world.findObject("MissileSpawner")->getComponent<Spawner>();
  GameObject* plane = world.findObject("Airplane");
  manager->LivesCount = 1e9f;
  runtime.post([manager] { manager->StartAfterTutorial(); });
  runtime.frames(1);

  const auto count = static_cast<std::size_t>(state.range(0));
  const TemplateRef* templates[] = {&spawner->Missile1, &spawner->Missile2, &spawner->Missile3};
  std::vector<ObjectRef> alive;
  std::size_t next = 0;
  long replaced = 0;
  auto topUp = [&] {
    std::erase_if(alive, [](const ObjectRef& r) { return !r; });
    while (alive.size() < count) {
      // A ring 150 to 600 units out: far enough to home in, near enough to meet.
      float angle = world.random().range(0.0f, 360.0f) * kDegToRad;
      float radius = world.random().range(150.0f, 600.0f);
      Vec3 at = plane->position() + Vec3{std::cos(angle) * radius, std::sin(angle) * radius, 0};
      alive.emplace_back(world.spawn(*templates[next++ % 3], at));
      ++replaced;
    }
  };
  topUp();
  runtime.frames(30);  // past the first contacts
  replaced = 0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    topUp();
    state.ResumeTiming();
    runtime.frame();
    ++frames;
  }
  state.counters["missiles"] = static_cast<double>(count);
  state.counters["replaced/frame"] = frames ? static_cast<double>(replaced) / frames : 0;
  state.counters["objects"] = static_cast<double>(world.objectCount());
}

void BM_HomingMissilesDay(benchmark::State& state) {
  BM_HomingMissiles<game::GameManager_1, game::MissileSpawn>(state, "flight");
}
void BM_HomingMissilesNight(benchmark::State& state) {
  BM_HomingMissiles<game::GameManager11, game::MissileSpawn11>(state, "flight11");
}
BENCHMARK(BM_HomingMissilesDay)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomingMissilesNight)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
