// What sweeping triggers for fast bodies costs: the 1,000-box pile of bench_physics2d
// with thin trigger lines across the fall (each falling box crosses several, and the
// sweep runs for every awake body) against the same bodies and sensors in a bare Box2D
// world. Compare its overhead with the pile's without triggers, where nothing is swept.
// A second case drives 200 kinematic cars at 152 u/s through 400 thin coin triggers.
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
// Thin trigger lines across the pit, every 2 units up.
std::vector<Walls> triggerLines() {
  std::vector<Walls> out;
  for (int i = 1; i <= 20; ++i) out.push_back({{0, i * 2.0f}, {43, 0.05f}});
  return out;
}

struct EngineWorld {
  World world;
  EngineWorld() {
    installPhysics2D(world);
    for (const Walls& w : kWalls) {
      GameObject* o = world.createObject("Wall");
      o->setPosition({w.position, 0});
      o->addComponent<BoxCollider2D>()->setSize(w.size);
    }
    for (const Walls& w : triggerLines()) {
      GameObject* o = world.createObject("Line");
      o->setPosition({w.position, 0});
      auto* c = o->addComponent<BoxCollider2D>();
      c->setSize(w.size);
      c->setIsTrigger(true);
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
    auto makeBox = [&](b2Body* body, Vec2 size, bool sensor = false) {
      float hx = units2d::toPhysics(size.x) / 2, hy = units2d::toPhysics(size.y) / 2;
      b2PolygonShape shape;
      shape.SetAsBox(hx - b2_polygonRadius, hy - b2_polygonRadius);
      b2FixtureDef def;
      def.shape = &shape;
      def.friction = 0.4f;
      def.density = 1;
      def.isSensor = sensor;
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
    for (const Walls& w : triggerLines()) {
      b2BodyDef def;
      def.position.Set(units2d::toPhysics(w.position.x), units2d::toPhysics(w.position.y));
      makeBox(world.CreateBody(&def), w.size, true);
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

void BM_TriggerPile2D_Engine(benchmark::State& state) {
  bench::stepWorld<EngineWorld>(state);
  state.SetLabel("world frame with one fixed step");
}
BENCHMARK(BM_TriggerPile2D_Engine)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_TriggerPile2D_RawBox2D(benchmark::State& state) { bench::stepWorld<RawWorld>(state); }
BENCHMARK(BM_TriggerPile2D_RawBox2D)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_TriggerPile2D_EngineOverRaw(benchmark::State& state) {
  bench::engineOverRaw<EngineWorld, RawWorld>(state);
}
BENCHMARK(BM_TriggerPile2D_EngineOverRaw)
    ->Iterations(kSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);


// 200 kinematic cars at the road game's top speed through columns of thin coins: every
// car is swept every step and crosses a coin about every third step.
constexpr int kCars = 200, kCoinsPerColumn = 2;
struct CarsEngine {
  World world;
  std::vector<Rigidbody2D*> cars;
  int crossings = 0;
  struct Count : Component {
    int* n = nullptr;
    void onTriggerEnter2D(const Contact2D&) override { ++*n; }
  };
  CarsEngine() {
    installPhysics2D(world);
    for (int i = 0; i < kCars; ++i) {
      for (int k = 0; k < kCoinsPerColumn; ++k) {
        GameObject* coin = world.createObject("Coin");
        coin->setPosition({i * 2.0f, 5.0f + k * 10.0f, 0});
        auto* c = coin->addComponent<BoxCollider2D>();
        c->setSize({1, 0.05f});
        c->setIsTrigger(true);
      }
      GameObject* car = world.createObject("Car");
      car->setPosition({i * 2.0f, 0, 0});
      auto* rb = car->addComponent<Rigidbody2D>();
      rb->setBodyType(BodyType2D::Kinematic);
      car->addComponent<BoxCollider2D>()->setSize({0.3f, 0.3f});
      car->addComponent<Count>()->n = &crossings;
      cars.push_back(rb);
    }
    world.runFrame(0, false);
  }
  void step() {
    // Back to the start once past the coins, as a road repeats.
    for (Rigidbody2D* rb : cars) {
      if (rb->position().y > 20) rb->setPosition({rb->position().x, 0});
      rb->setVelocity({0, 152});
    }
    world.runFrame(kStep, false);
  }
};

void BM_FastCarsThroughCoins2D_Engine(benchmark::State& state) {
  auto w = std::make_unique<CarsEngine>();
  for (auto _ : state) w->step();
  state.counters["enters_per_step"] = static_cast<double>(w->crossings) / state.iterations();
}
BENCHMARK(BM_FastCarsThroughCoins2D_Engine)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
