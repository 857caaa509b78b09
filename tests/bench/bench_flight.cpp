// The flight game's real scene, headless, crowded: N live missiles homing on the plane
// and meeting one another. Missiles that met something are replaced (untimed) before
// each frame, at random places on a ring around the plane, so every timed frame starts
// with exactly N alive. The plane cannot die: its lives are set out of reach.
//
// Against it, the same missiles and plane written directly against Box2D: bodies, shapes
// and masses read from the same scene file and built as the engine builds them, the same
// homing rule once a frame, the same fixed steps, the same replacement. Engine and raw
// frames alternate in one run (see engine_vs_raw.h).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/games.h"
#include "game/flight/game_manager_flight.h"
#include "game/flight/missile_spawn.h"
#include "platform/ads/ad_test_double.h"
#include "platform/core/refs.h"
#include "platform/physics2d/polygon_pieces.h"
#include "platform/physics2d/units2d.h"
#include "tests/bench/engine_vs_raw.h"

namespace {

using namespace engine;
using Json = nlohmann::json;

struct Setup {
  const char* build;  // the engine's build
  const char* scene;  // its scene file under scenes/flight, for the raw world
  std::size_t count;  // live missiles at the start of every timed frame
};

// A ring 150 to 600 units out: far enough to home in, near enough to meet.
constexpr float kRingInner = 150, kRingOuter = 600;

template <class Manager, class Spawner>
struct EngineMissiles {
  AdTestDouble ads;
  MemoryStore store;
  Runtime runtime;
  World& world;
  GameObject* plane = nullptr;
  const TemplateRef* templates[3] = {};
  std::size_t count;
  std::vector<ObjectRef> alive;
  std::size_t next = 0;
  long replaced = 0;

  explicit EngineMissiles(const Setup& s)
      : runtime(options(s.build), allGames()), world(runtime.world()), count(s.count) {
    std::string error;
    if (!runtime.start(error)) throw std::runtime_error(error);
    runtime.frames(2);
    auto* manager = world.findObject("GameManager")->getComponent<Manager>();
    auto* spawner = world.findObject("MissileSpawner")->getComponent<Spawner>();
    plane = world.findObject("Airplane");
    manager->LivesCount = 1e9f;
    runtime.post([manager] { manager->StartAfterTutorial(); });
    runtime.frames(1);
    templates[0] = &spawner->Missile1;
    templates[1] = &spawner->Missile2;
    templates[2] = &spawner->Missile3;
    prepare();
    runtime.frames(30);  // past the first contacts
    replaced = 0;
  }
  RuntimeOptions options(const char* build) {
    RuntimeOptions o;
    o.assets = MINIGAMES_SOURCE_DIR;
    o.build = build;
    o.ads = &ads;
    o.store = &store;
    return o;
  }
  void prepare() {
    std::erase_if(alive, [](const ObjectRef& r) { return !r; });
    while (alive.size() < count) {
      float angle = world.random().range(0.0f, 360.0f) * kDegToRad;
      float radius = world.random().range(kRingInner, kRingOuter);
      Vec3 at = plane->position() + Vec3{std::cos(angle) * radius, std::sin(angle) * radius, 0};
      alive.emplace_back(world.spawn(*templates[next++ % 3], at));
      ++replaced;
    }
  }
  void step() {
    runtime.frame();
    ++frames;
  }
  long frames = 0;
  void counters(benchmark::State& state, const std::string& side) const {
    state.counters[side + "replaced/frame"] = frames ? static_cast<double>(replaced) / frames : 0;
  }
};

// The object's component of this type, or (with a field name) the one that sets it.
Json component(const Json& object, const char* type, const char* field = nullptr) {
  for (const Json& c : object.value("components", Json::array()))
    if (field ? c.contains(field) : c.value("type", "") == type) return c;
  throw std::runtime_error(std::string("flight scene: no ") + type + " on " + object.value("name", "?"));
}

Vec2 vec2(const Json& j, Vec2 fallback) { return j.is_array() ? Vec2{j[0].get<float>(), j[1].get<float>()} : fallback; }

// A dynamic body's mass data as the engine sets it: the shapes' own masses at density 1
// give the centre and the spread, the body's mass setting the total; a given inertia
// (kg u², about the centre) replaces the spread.
b2MassData massOf(const std::vector<b2MassData>& shapes, float mass, float inertiaWorld) {
  float shapeMass = 0, shapeI = 0;
  b2Vec2 weighted(0, 0);
  for (const b2MassData& md : shapes) {
    shapeMass += md.mass;
    weighted += md.mass * md.center;
    shapeI += md.I;
  }
  b2Vec2 c = (1.0f / shapeMass) * weighted;
  float inertia = inertiaWorld > 0 ? inertiaWorld * units2d::kPhysicsPerWorldSq
                                   : (shapeI - shapeMass * b2Dot(c, c)) * (mass / shapeMass);
  b2MassData out;
  out.mass = mass;
  out.center = c;
  out.I = inertia + mass * b2Dot(c, c);
  return out;
}

// The raw side: one b2World with the plane and the missiles. A frame is the engine's:
// the fixed steps its accumulator allows (the plane set flying along its nose before
// each), contacts marking the missiles they touch, then every missile's homing turn,
// then the marked and expired missiles go.
struct RawMissiles final : b2ContactListener {
  static constexpr float kFrame = 1.0f / 60;
  static constexpr float kLifetime = 25;  // seconds
  struct Kind {
    float speed = 0, rotateSpeed = 0;  // world units a second, degrees a second
    b2PolygonShape shape;
    b2MassData mass;
  };
  struct Missile {
    b2Body* body;
    int kind;
    double born;
    bool hit = false;
  };

  b2World world{b2Vec2(0, units2d::toPhysics(-9.81f))};
  b2Body* plane = nullptr;
  float planeSpeed = 0;  // world units a second
  Kind kinds[3];
  std::vector<Missile> missiles;
  std::size_t count;
  std::size_t next = 0;
  std::mt19937 rng{11};
  double accumulator = 0, time = 0;

  explicit RawMissiles(const Setup& s) : count(s.count) {
    using units2d::toPhysics;
    world.SetContactListener(this);
    world.SetAutoClearForces(false);
    std::ifstream in(std::filesystem::path(MINIGAMES_SOURCE_DIR) / "scenes/flight" / s.scene);
    if (!in) throw std::runtime_error(std::string("no flight scene ") + s.scene);
    Json scene = Json::parse(in);

    for (const Json& o : scene["objects"]) {
      if (o.value("name", "") != "Airplane") continue;
      Json rb = component(o, "Rigidbody2D");
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.angularDamping = rb.value("angularDrag", 0.05f);
      def.linearDamping = rb.value("linearDrag", 0.0f);
      def.gravityScale = rb.value("gravityScale", 1.0f);
      plane = world.CreateBody(&def);
      // The outline cut into the convex pieces the engine cuts it into (untimed).
      std::vector<Vec2> outline;
      Json polygon = component(o, "PolygonCollider2D");
      for (const Json& p : polygon["points"])
        outline.push_back({toPhysics(p[0].get<float>()), toPhysics(p[1].get<float>())});
      std::vector<b2MassData> masses;
      for (const auto& piece : physics2d_detail::convexPieces(outline, 2 * b2_linearSlop, b2_maxPolygonVertices)) {
        std::vector<b2Vec2> pts;
        for (Vec2 p : piece) pts.push_back({p.x, p.y});
        b2PolygonShape shape;
        shape.Set(pts.data(), static_cast<int32>(pts.size()));
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.friction = 0.4f;
        fd.density = 1;
        plane->CreateFixture(&fd);
        masses.emplace_back();
        shape.ComputeMass(&masses.back(), 1);
      }
      b2MassData md = massOf(masses, rb.value("mass", 1.0f), rb.value("inertia", 0.0f));
      plane->SetMassData(&md);
      planeSpeed = component(o, "steering", "speedForce").value("speedForce", 50.0f);
    }
    if (!plane) throw std::runtime_error("flight scene: no Airplane");

    const char* names[3] = {"Missile1", "Missile2", "Missile3"};
    for (int k = 0; k < 3; ++k) {
      const Json& t = scene["templates"][names[k]];
      Json box = component(t, "BoxCollider2D"), homing = component(t, "missile", "rotateSpeed");
      float scale = t.value("scale", 1.0f);
      Vec2 size = vec2(box["size"], {1, 1}) * scale, offset = vec2(box["offset"], {0, 0}) * scale;
      float hx = toPhysics(size.x) / 2, hy = toPhysics(size.y) / 2;
      b2Vec2 centre(toPhysics(offset.x), toPhysics(offset.y));
      // Shrunk by the polygon skin, so its outer surface is where the size puts it; the
      // mass from the full box.
      kinds[k].shape.SetAsBox(std::max(hx - b2_polygonRadius, hx / 2), std::max(hy - b2_polygonRadius, hy / 2),
                              centre, 0);
      b2PolygonShape full;
      full.SetAsBox(hx, hy, centre, 0);
      b2MassData shapeMass;
      full.ComputeMass(&shapeMass, 1);
      kinds[k].mass = massOf({shapeMass}, component(t, "Rigidbody2D").value("mass", 1.0f), 0);
      kinds[k].speed = homing.value("speed", 5.0f);
      kinds[k].rotateSpeed = homing.value("rotateSpeed", 200.0f);
    }
    prepare();
    for (int i = 0; i < 30; ++i) step();
    replaced = frames = 0;
  }

  void BeginContact(b2Contact* contact) override {
    for (b2Body* b : {contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()})
      if (b != plane) missiles[b->GetUserData().pointer].hit = true;
  }

  void prepare() {
    while (missiles.size() < count) {
      std::uniform_real_distribution<float> angle(0, 360 * kDegToRad), radius(kRingInner, kRingOuter);
      float a = angle(rng), r = radius(rng);
      b2Vec2 at = plane->GetPosition() + b2Vec2(units2d::toPhysics(std::cos(a) * r), units2d::toPhysics(std::sin(a) * r));
      int k = static_cast<int>(next++ % 3);
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = at;
      def.angularDamping = 0;
      def.gravityScale = 0;
      def.userData.pointer = missiles.size();
      b2Body* body = world.CreateBody(&def);
      b2FixtureDef fd;
      fd.shape = &kinds[k].shape;
      fd.friction = 0.4f;
      fd.density = 1;
      body->CreateFixture(&fd);
      body->SetMassData(&kinds[k].mass);
      missiles.push_back({body, k, time});
      ++replaced;
    }
  }
  long replaced = 0, frames = 0;
  void counters(benchmark::State& state, const std::string& side) const {
    state.counters[side + "replaced/frame"] = frames ? static_cast<double>(replaced) / frames : 0;
  }

  void step() {
    using units2d::toPhysics;
    ++frames;
    time += kFrame;
    accumulator += kFrame;
    while (accumulator + 1e-9 >= 0.02) {
      accumulator -= 0.02;
      float a = plane->GetAngle();
      plane->SetLinearVelocity(toPhysics(planeSpeed) * b2Vec2(-std::sin(a), std::cos(a)));
      // No missile travels or turns near Box2D's clamps in one step: no split needed.
      world.Step(0.02f, 8, 3);
      world.ClearForces();
    }
    // The homing rule: fly along the nose, turn toward the plane at the sine of the
    // angle between them.
    b2Vec2 target = plane->GetPosition();
    for (Missile& m : missiles) {
      b2Vec2 d = target - m.body->GetPosition();
      d.Normalize();
      float a = m.body->GetAngle();
      b2Vec2 up(-std::sin(a), std::cos(a));
      float c = d.x * up.y - d.y * up.x;
      m.body->SetAngularVelocity(-c * kinds[m.kind].rotateSpeed * kDegToRad);
      m.body->SetLinearVelocity(toPhysics(kinds[m.kind].speed) * up);
    }
    for (std::size_t i = 0; i < missiles.size();) {
      Missile& m = missiles[i];
      if (!m.hit && time - m.born < kLifetime) {
        ++i;
        continue;
      }
      world.DestroyBody(m.body);
      m = missiles.back();
      m.body->GetUserData().pointer = i;
      missiles.pop_back();
    }
  }
};

template <class Manager, class Spawner>
void BM_HomingMissiles(benchmark::State& state, const char* build) {
  EngineMissiles<Manager, Spawner> w({build, "", static_cast<std::size_t>(state.range(0))});
  for (auto _ : state) {
    state.PauseTiming();
    w.prepare();
    state.ResumeTiming();
    w.step();
  }
  state.counters["missiles"] = static_cast<double>(w.count);
  state.counters["replaced/frame"] = w.frames ? static_cast<double>(w.replaced) / w.frames : 0;
  state.counters["objects"] = static_cast<double>(w.world.objectCount());
}

void BM_HomingMissilesDay(benchmark::State& state) {
  BM_HomingMissiles<game::GameManager_1, game::MissileSpawn>(state, "flight");
}
void BM_HomingMissilesNight(benchmark::State& state) {
  BM_HomingMissiles<game::GameManager11, game::MissileSpawn11>(state, "flight11");
}
BENCHMARK(BM_HomingMissilesDay)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomingMissilesNight)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_HomingMissilesOverRaw(benchmark::State& state) {
  Setup s{"flight", "actual_scene.json", static_cast<std::size_t>(state.range(0))};
  bench::engineOverRaw<EngineMissiles<game::GameManager_1, game::MissileSpawn>, RawMissiles>(state, s);
}
// 10 s of play: before the spawner's first wave and the missiles' lifetime.
BENCHMARK(BM_HomingMissilesOverRaw)->Arg(2000)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
