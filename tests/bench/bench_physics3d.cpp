// 500 unit cubes falling onto a static floor: one physics step through the engine (a
// world frame of exactly one fixed step, contacts tracked and delivered) against the
// same bodies in a bare Bullet world stepped alike, over the same fixed number of steps.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics3d/physics3d.h"
#include "tests/bench/engine_vs_raw.h"

namespace {

using namespace engine;
// 500 cubes make five layers of 10 by 10; cubePosition relies on that split, so changing this
// count changes the height of the stack.
constexpr int kCubes = 500;
constexpr int kSteps = 300;  // 6 s: falling, landing, settling
constexpr float kStep = Time::kFixedStep;

// For i = 234, x is 4, z is 3 and layer is 2, giving (-1, 5, -2.5). The 1.5 spacing leaves unit
// cubes 0.5 apart, so none overlap at the start.
Vec3 cubePosition(int i) {
  int x = i % 10, z = (i / 10) % 10, layer = i / 100;
  return {x * 1.5f - 7, 2 + layer * 1.5f, z * 1.5f - 7};
}

struct EngineWorld {
  World world;
  EngineWorld() {
    installPhysics3D(world);
    GameObject* floor = world.createObject("Floor");
    floor->setPosition({0, -0.5f, 0});
    // A 40 × 1 × 40 box centred at y = -0.5 puts its top face at y = 0, the same as the raw
    // floor's half extents of 20, 0.5 and 20.
    floor->setLocalScale({40, 1, 40});
    floor->addComponent<BoxCollider>();
    for (int i = 0; i < kCubes; ++i) {
      GameObject* o = world.createObject("Cube");
      o->setPosition(cubePosition(i));
      o->addComponent<BoxCollider>();
      o->addComponent<Rigidbody>();
    }
    // A frame of zero length starts the components without a physics step, which keeps that cost
    // out of the first timed step.
    world.runFrame(0, false);
  }
  void step() { world.runFrame(kStep, false); }
};

// Member order matters: the Bullet world holds pointers to the members above it, and bodies are
// destroyed before the shapes they point to.
struct RawWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  btRigidBody* add(btVector3 halfExtents, btVector3 at, float mass) {
    shapes.push_back(std::make_unique<btBoxShape>(halfExtents));
    btVector3 inertia(0, 0, 0);
    // Mass 0 makes a Bullet body static, so the floor keeps zero inertia.
    if (mass > 0) shapes.back()->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shapes.back().get(), inertia);
    info.m_friction = 0.6f;
    info.m_angularDamping = 0.05f;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    // With no motion state the body takes its place from here, before addRigidBody enters its
    // bounds into the broadphase.
    bodies.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    world.addRigidBody(bodies.back().get());
    return bodies.back().get();
  }
  RawWorld() {
    world.setGravity(btVector3(0, -9.81f, 0));
    add({20, 0.5f, 20}, {0, -0.5f, 0}, 0);
    for (int i = 0; i < kCubes; ++i) {
      Vec3 p = cubePosition(i);
      add({0.5f, 0.5f, 0.5f}, {p.x, p.y, p.z}, 1);
    }
  }
  ~RawWorld() {
    // The bodies vector is destroyed before world, so the world must let go of its pointers first.
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
  // Zero substeps turns off Bullet's time accumulator: each call advances exactly one step of
  // kStep.
  void step() { world.stepSimulation(kStep, 0, kStep); }
};

void BM_FallingCubes3D_Engine(benchmark::State& state) {
  bench::stepWorld<EngineWorld>(state);
  state.SetLabel("world frame with one fixed step");
}
// The fixed count makes the engine and raw runs cover the same fall and settling, whose cost
// varies from step to step.
BENCHMARK(BM_FallingCubes3D_Engine)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_FallingCubes3D_RawBullet(benchmark::State& state) { bench::stepWorld<RawWorld>(state); }
BENCHMARK(BM_FallingCubes3D_RawBullet)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_FallingCubes3D_EngineOverRaw(benchmark::State& state) {
  bench::engineOverRaw<EngineWorld, RawWorld>(state);
}
BENCHMARK(BM_FallingCubes3D_EngineOverRaw)
    ->Iterations(kSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
