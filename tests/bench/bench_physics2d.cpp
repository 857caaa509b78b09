// 1,000 dynamic 2D boxes settling in a pile: one physics step through the engine (a
// world frame of exactly one fixed step) against the same bodies in a bare Box2D world
// stepped alike. Both run a fixed number of steps from the same start, so they simulate
// the same settling; the interleaved case times both in the same iterations and reports
// the engine's overhead.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <random>

#include "platform/core/world.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/units2d.h"
#include "tests/bench/engine_vs_raw.h"

namespace {

using namespace engine;
constexpr int kBodies = 1000;
constexpr int kSteps = 600;  // 12 s of simulation: falling, piling up, settling
constexpr float kStep = Time::kFixedStep;

struct Crate {
  Vec2 position;
  Vec2 size;
};

// The pile's bodies, the same for both worlds: a grid above a floor between two walls.
std::vector<Crate> crates() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> size(0.5f, 1.0f), jitter(-0.1f, 0.1f);
  std::vector<Crate> out;
  for (int i = 0; i < kBodies; ++i) {
    int col = i % 40, row = i / 40;
    out.push_back({{-20 + col * 1.05f + jitter(rng), 1 + row * 1.1f}, {size(rng), size(rng)}});
  }
  return out;
}

struct Walls {
  Vec2 position, size;
};
const Walls kWalls[] = {{{0, -0.5f}, {50, 1}}, {{-22, 20}, {1, 40}}, {{22, 20}, {1, 40}}};

struct EngineWorld {
  World world;
  EngineWorld() {
    installPhysics2D(world);
    for (const Walls& w : kWalls) {
      GameObject* o = world.createObject("Wall");
      o->setPosition({w.position, 0});
      o->addComponent<BoxCollider2D>()->setSize(w.size);
    }
    for (const Crate& c : crates()) {
      GameObject* o = world.createObject("Crate");
      o->setPosition({c.position, 0});
      o->addComponent<Rigidbody2D>();
      o->addComponent<BoxCollider2D>()->setSize(c.size);
    }
    world.runFrame(0, false);  // starts components; no step
  }
  void step() { world.runFrame(kStep, false); }
};

// The same bodies as the engine builds them: half a Box2D unit per world unit, boxes
// shrunk by the polygon skin, 1 kg each with a box's inertia, the engine's iterations.
struct RawWorld {
  b2World world{b2Vec2(0, units2d::toPhysics(-9.81f))};
  RawWorld() {
    world.SetAutoClearForces(false);
    auto makeBox = [&](b2Body* body, Vec2 size) {
      float hx = units2d::toPhysics(size.x) / 2, hy = units2d::toPhysics(size.y) / 2;
      b2PolygonShape shape;
      shape.SetAsBox(hx - b2_polygonRadius, hy - b2_polygonRadius);
      b2FixtureDef def;
      def.shape = &shape;
      def.friction = 0.4f;
      def.density = 1;
      body->CreateFixture(&def);
      if (body->GetType() == b2_dynamicBody) {
        b2MassData md;
        md.mass = 1;
        md.center.SetZero();
        md.I = (4 * hx * hx + 4 * hy * hy) / 12;
        body->SetMassData(&md);
      }
    };
    for (const Walls& w : kWalls) {
      b2BodyDef def;
      def.position.Set(units2d::toPhysics(w.position.x), units2d::toPhysics(w.position.y));
      makeBox(world.CreateBody(&def), w.size);
    }
    for (const Crate& c : crates()) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.angularDamping = 0.05f;
      def.position.Set(units2d::toPhysics(c.position.x), units2d::toPhysics(c.position.y));
      makeBox(world.CreateBody(&def), c.size);
    }
  }
  void step() {
    world.Step(kStep, 8, 3);
    world.ClearForces();
  }
};

void BM_Pile2D_Engine(benchmark::State& state) {
  bench::stepWorld<EngineWorld>(state);
  state.SetLabel("world frame with one fixed step");
}
BENCHMARK(BM_Pile2D_Engine)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_Pile2D_RawBox2D(benchmark::State& state) { bench::stepWorld<RawWorld>(state); }
BENCHMARK(BM_Pile2D_RawBox2D)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_Pile2D_EngineOverRaw(benchmark::State& state) {
  bench::engineOverRaw<EngineWorld, RawWorld>(state);
}
BENCHMARK(BM_Pile2D_EngineOverRaw)
    ->Iterations(kSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
