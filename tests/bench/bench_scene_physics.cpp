// The physics workloads as games meet them: bodies loaded from scene files through the
// real loader (tests/bench/assets, written by generate_bench_scenes.py), each with a
// sprite or mesh beside its body and collider, stepped by whole world frames; against
// the same geometry, read from the same file, in a bare Box2D or Bullet world stepped
// alike. Engine and raw steps alternate in one run (see engine_vs_raw.h).
//   Pile2D     1,000 boxes falling into a pit and settling
//   Steer2D    1,000 bodies without gravity pushed toward a target that circles
//   Cubes3D    500 cubes falling onto a floor
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "app/runtime/runtime.h"
#include "platform/ads/ad_test_double.h"
#include "platform/core/refs.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/units2d.h"
#include "tests/bench/engine_vs_raw.h"

namespace {

using namespace engine;
using Json = nlohmann::json;
constexpr float kStep = Time::kFixedStep;
const std::filesystem::path kAssets = std::filesystem::path(MINIGAMES_SOURCE_DIR) / "tests/bench/assets";

// Moves its object round a circle about the origin (world units, degrees per second).
struct BenchOrbit : Component {
  float radius = 12, degreesPerSecond = 45;
  void onFixedUpdate() override {
    float a = world().time().time() * degreesPerSecond * kDegToRad;
    gameObject().setPosition({radius * std::cos(a), radius * std::sin(a), 0});
  }
};

// Pushes its body toward the target with a constant force (world newtons).
struct BenchSeek : Component {
  ObjectRef target;
  float force = 10;
  Rigidbody2D* body = nullptr;
  void onStart() override { body = getComponent<Rigidbody2D>(); }
  void onFixedUpdate() override {
    if (!target || !body) return;
    Vec2 d = target->position().xy() - body->position();
    float len = d.length();
    if (len > 1e-4f) body->addForce(d * (force / len));
  }
};

void registerBenchComponents(ComponentRegistry& r) {
  r.add<BenchOrbit>("BenchOrbit")
      .field("radius", &BenchOrbit::radius)
      .field("degreesPerSecond", &BenchOrbit::degreesPerSecond);
  r.add<BenchSeek>("BenchSeek").field("target", &BenchSeek::target).field("force", &BenchSeek::force);
}

Json readScene(const char* file) {
  std::ifstream in(kAssets / "scenes" / file);
  if (!in) throw std::runtime_error(std::string("no benchmark scene ") + file);
  return Json::parse(in);
}

Json component(const Json& object, const char* type) {
  for (const Json& c : object.value("components", Json::array()))
    if (c.value("type", "") == type) return c;
  return nullptr;
}

Vec3 vec3(const Json& j, Vec3 fallback) {
  if (!j.is_array()) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
}

// The engine side: the build's scene through the runtime, as the headless runner runs it.
struct SceneWorld {
  AdTestDouble ads;
  MemoryStore store;
  Runtime runtime;
  explicit SceneWorld(const char* build) : runtime(options(build), {registerBenchComponents}) {
    std::string error;
    if (!runtime.start(error)) throw std::runtime_error(error);
    runtime.frame(0, false);  // starts every component; no step
  }
  RuntimeOptions options(const char* build) {
    RuntimeOptions o;
    o.assets = kAssets;
    o.build = build;
    o.ads = &ads;
    o.store = &store;
    return o;
  }
  void step() { runtime.frame(kStep, false); }  // exactly one fixed step
};

struct PileEngine : SceneWorld {
  PileEngine() : SceneWorld("pile2d") {}
};
struct SteerEngine : SceneWorld {
  SteerEngine() : SceneWorld("steer2d") {}
};
struct CubesEngine : SceneWorld {
  CubesEngine() : SceneWorld("cubes3d") {}
};

// A bare Box2D world holding a 2D scene's bodies as the engine builds them: half a Box2D
// unit per world unit, boxes shrunk by the polygon skin, 1 kg each with the full shape's
// inertia, the engine's iterations and defaults.
struct Raw2D {
  b2World world{b2Vec2(0, units2d::toPhysics(-9.81f))};
  std::vector<b2Body*> seekers;
  float seekForce = 0;
  float orbitRadius = 0, orbitSpeed = 0;  // the target's circle (world units, degrees/s)
  long steps = 0;

  explicit Raw2D(const char* file) {
    world.SetAutoClearForces(false);
    using units2d::toPhysics;
    Json scene = readScene(file);
    for (const Json& o : scene["objects"]) {
      Json rb = component(o, "Rigidbody2D"), box = component(o, "BoxCollider2D"),
           circle = component(o, "CircleCollider2D"), orbit = component(o, "BenchOrbit"),
           seek = component(o, "BenchSeek");
      if (!orbit.is_null()) {
        orbitRadius = orbit.value("radius", 12.0f);
        orbitSpeed = orbit.value("degreesPerSecond", 45.0f);
      }
      if (box.is_null() && circle.is_null()) continue;
      Vec3 p = vec3(o.value("position", Json()), {});
      b2BodyDef def;
      def.position.Set(toPhysics(p.x), toPhysics(p.y));
      if (!rb.is_null()) {
        def.type = b2_dynamicBody;
        def.angularDamping = rb.value("angularDrag", 0.05f);
        def.linearDamping = rb.value("linearDrag", 0.0f);
        def.gravityScale = rb.value("gravityScale", 1.0f);
      }
      b2Body* body = world.CreateBody(&def);
      b2FixtureDef fd;
      fd.friction = 0.4f;
      fd.density = 1;
      b2MassData md;
      md.mass = 1;
      md.center.SetZero();
      if (!box.is_null()) {
        Vec3 size = vec3(box["size"], {1, 1, 0});
        float hx = toPhysics(size.x) / 2, hy = toPhysics(size.y) / 2;
        b2PolygonShape shape;
        shape.SetAsBox(hx - b2_polygonRadius, hy - b2_polygonRadius);
        fd.shape = &shape;
        body->CreateFixture(&fd);
        md.I = (4 * hx * hx + 4 * hy * hy) / 12;
      } else {
        b2CircleShape shape;
        shape.m_radius = toPhysics(circle.value("radius", 0.5f));
        fd.shape = &shape;
        body->CreateFixture(&fd);
        md.I = 0.5f * shape.m_radius * shape.m_radius;
      }
      if (body->GetType() == b2_dynamicBody) body->SetMassData(&md);
      if (!seek.is_null()) {
        seekers.push_back(body);
        seekForce = seek.value("force", 10.0f);
      }
    }
  }
  void step() {
    using units2d::toPhysics;
    ++steps;
    if (!seekers.empty()) {
      // The engine's scaled time after this frame began, as the orbit reads it.
      float a = static_cast<float>(steps * static_cast<double>(kStep)) * orbitSpeed * kDegToRad;
      b2Vec2 target(toPhysics(orbitRadius * std::cos(a)), toPhysics(orbitRadius * std::sin(a)));
      for (b2Body* b : seekers) {
        b2Vec2 d = target - b->GetPosition();
        float len = d.Length();
        if (units2d::toWorld(len) > 1e-4f) b->ApplyForceToCenter((toPhysics(seekForce) / len) * d, true);
      }
    }
    world.Step(kStep, 8, 3);
    world.ClearForces();
  }
};

struct PileRaw : Raw2D {
  PileRaw() : Raw2D("pile2d.json") {}
};
struct SteerRaw : Raw2D {
  SteerRaw() : Raw2D("steer2d.json") {}
};

// A bare Bullet world with the 3D scene's boxes: the engine's friction and damping.
struct CubesRaw {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  CubesRaw() {
    world.setGravity(btVector3(0, -9.81f, 0));
    Json scene = readScene("cubes3d.json");
    for (const Json& o : scene["objects"]) {
      if (component(o, "BoxCollider").is_null()) continue;
      Vec3 p = vec3(o.value("position", Json()), {});
      Vec3 s = vec3(o.value("scale", Json()), {1, 1, 1});
      float mass = component(o, "Rigidbody").is_null() ? 0 : 1;
      shapes.push_back(std::make_unique<btBoxShape>(btVector3(s.x / 2, s.y / 2, s.z / 2)));
      btVector3 inertia(0, 0, 0);
      if (mass > 0) shapes.back()->calculateLocalInertia(mass, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shapes.back().get(), inertia);
      info.m_friction = 0.6f;
      info.m_angularDamping = 0.05f;
      bodies.push_back(std::make_unique<btRigidBody>(info));
      bodies.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      world.addRigidBody(bodies.back().get());
    }
  }
  ~CubesRaw() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
  void step() { world.stepSimulation(kStep, 0, kStep); }
};

void BM_Pile2D(benchmark::State& state) { bench::engineOverRaw<PileEngine, PileRaw>(state); }
BENCHMARK(BM_Pile2D)->Iterations(600)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Steer2D(benchmark::State& state) { bench::engineOverRaw<SteerEngine, SteerRaw>(state); }
BENCHMARK(BM_Steer2D)->Iterations(600)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Cubes3D(benchmark::State& state) { bench::engineOverRaw<CubesEngine, CubesRaw>(state); }
BENCHMARK(BM_Cubes3D)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
