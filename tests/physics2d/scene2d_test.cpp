// The 2D physics components as a scene file sets them up, through the real loader.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/data/build_files.h"
#include "platform/data/scene_loader.h"
#include "tests/physics2d/world2d.h"

namespace engine::test {
namespace {

// Throws its own body in onCreate, before the body has joined the simulation.
struct Thrower : Component {
  // An impulse is divided by the body's mass: [0, 12] on 2 kg gives 6 units per second up. The
  // scene's value has to be stored here before onCreate runs.
  Vec2 impulse{};
  float spin = 0;  // angular impulse
  // Needs a Rigidbody2D on the same object, as the pointer is used at once. The body keeps the
  // pushes until it joins, so its collider still decides how fast the spin becomes.
  void onCreate() override {
    auto* rb = gameObject().getComponent<Rigidbody2D>();
    rb->addForce(impulse, ForceMode2D::Impulse);
    rb->addTorque(spin, ForceMode2D::Impulse);
  }
};

// Holds what the scene names as a template.
struct Spawner : Component {
  // May name an entry under "templates", as "Bottle" does, or an object of the scene itself, as
  // "Ball" does.
  TemplateRef prefab;
  // In a spawned copy this has to point at the copy's own collider, not at the one it was copied
  // from.
  ComponentRef<BoxCollider2D> col;
};

// Writes a scene and a build profile to disk, reads them back with JsonSceneLoader and loads the
// scene into the world of World2D. A test that needs live objects calls load first and then looks
// them up by name.
class Scene2DTest : public World2D {
 protected:
  Scene2DTest() {
    registerPhysics2DComponents(registry);
    // These strings are the type and field names the JSON below uses, so renaming one means
    // changing the scenes too.
    registry.add<Thrower>("Thrower").field("impulse", &Thrower::impulse).field("spin", &Thrower::spin);
    registry.add<ContactLog>("ContactLog");
    registry.add<Spawner>("Spawner").field("prefab", &Spawner::prefab).field("col", &Spawner::col);
    // The process id keeps parallel test processes apart, and the fixture's address separates
    // fixtures alive at the same time in one process.
    root = std::filesystem::temp_directory_path() /
           ("physics2d_scene_" + std::to_string(::getpid()) + "_" +
            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // An ofstream does not create missing folders, so this one must exist before load writes the
    // scene into it.
    std::filesystem::create_directories(root / "scenes");
  }
  ~Scene2DTest() override { std::filesystem::remove_all(root); }

  // Loads one scene file; false (with the log's error) when it is refused.
  bool load(const std::string& json, const std::string& layers = "[]") {
    // The unnamed stream closes at the end of the statement, so the whole text is written out
    // before the loader opens the file.
    std::ofstream(root / "scenes/s.json") << json;
    std::filesystem::create_directories(root / "builds");
    // The layers text goes in as it stands, so it must be a complete JSON array.
    std::ofstream(root / "builds/t.json")
        << R"({"name": "t", "scenes": [{"name": "S", "file": "scenes/s.json"}], "layers": )" << layers << "}";
    loader = std::make_unique<JsonSceneLoader>(registry, root);
    // The world gets a plain pointer to the loader, so the fixture's member has to keep the loader
    // alive past this call.
    world.setBuild(readBuildProfile(root, "t"), loader.get());
    return world.loadSceneNow("S");
  }

  ComponentRegistry registry;
  std::filesystem::path root;
  std::unique_ptr<JsonSceneLoader> loader;
};

TEST_F(Scene2DTest, BodiesAndCollidersComeFromTheSceneFile) {
  ASSERT_TRUE(load(R"({"scene": "S", "objects": [
    {"name": "Ground", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider2D", "size": [20, 1]}]},
    {"name": "Crate", "position": [0, 2, 0], "scale": 2,
     "components": [{"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 2, "gravityScale": 1,
                     "linearDrag": 0, "angularDrag": 0.1, "fixedRotation": true},
                    {"type": "BoxCollider2D", "size": [0.5, 0.5], "offset": [0, 0]}]},
    {"name": "Zone", "position": [5, 0, 0],
     "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                    {"type": "CircleCollider2D", "radius": 1, "isTrigger": true}]},
    {"name": "Ramp", "position": [-5, 0, 0],
     "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [2, 0], [0, 1]]},
                    {"type": "EdgeCollider2D", "points": [[-3, 0], [-1, 0], [0, 1]]}]}
  ]})"));
  GameObject* crate = world.findObject("Crate");
  ASSERT_NE(crate, nullptr);
  auto* rb = crate->getComponent<Rigidbody2D>();
  EXPECT_EQ(rb->bodyType(), BodyType2D::Dynamic);
  EXPECT_EQ(rb->mass(), 2);
  EXPECT_TRUE(rb->fixedRotation());
  // The size reads back as written in the file; the object's scale of 2 shows only in the
  // simulated shape, which is 1 x 1.
  EXPECT_EQ(crate->getComponent<BoxCollider2D>()->size(), Vec2(0.5f, 0.5f));
  // The fall from 2 to 0.5 takes about 0.55 s, which leaves the rest of the time to settle. The
  // ground's top is at -0.5 + 0.5 = 0.
  seconds(2);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);  // a 0.5 box at scale 2 rests on the ground
  auto* zone = world.findObject("Zone");
  EXPECT_TRUE(zone->getComponent<CircleCollider2D>()->isTrigger());
  EXPECT_EQ(zone->getComponent<Rigidbody2D>()->bodyType(), BodyType2D::Kinematic);
  // Relative to the ramp the point is (0.5, 0.2), inside the triangle since 0.5 / 2 + 0.2 = 0.45
  // is below 1. The edge collider is a bare line with no inside to hit.
  EXPECT_EQ(Physics2D::overlapPoint(world, {-4.5f, 0.2f}).object, world.findObject("Ramp"));
}

TEST_F(Scene2DTest, AnUnknownBodyTypeIsRefusedWithItsField) {
  std::vector<std::string> errors;
  // The sink must be in place before load, because the refusal is logged while loading. A stray
  // warning would be collected too and break the count of one.
  world.log().addSink([&](LogLevel l, std::string_view t) {
    if (l != LogLevel::Info) errors.emplace_back(t);
  });
  EXPECT_FALSE(load(R"({"scene": "S", "objects": [
    {"name": "Crate", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]}]})"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bodyType"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Crate"), std::string::npos) << errors[0];
}

TEST_F(Scene2DTest, AnImpulseInOnCreateOfASpawnedCopyMovesIt) {
  ASSERT_TRUE(load(R"({"scene": "S",
    "objects": [{"name": "Spawner", "components": [{"type": "Spawner", "prefab": "Bottle"}]}],
    "templates": {"Bottle": {"name": "Bottle", "components": [
      {"type": "Rigidbody2D", "mass": 2, "gravityScale": 0, "angularDrag": 0},
      {"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "Thrower", "impulse": [0, 12], "spin": 1}]}}})"));
  auto* spawner = world.findObject("Spawner")->getComponent<Spawner>();
  // Spawning runs Thrower's onCreate. Gravity scale and angular drag are 0, so the speeds it gives
  // hold for the whole second.
  GameObject* bottle = world.spawn(spawner->prefab, {3, 0, 0});
  ASSERT_NE(bottle, nullptr);
  auto* rb = bottle->getComponent<Rigidbody2D>();
  seconds(1);
  // 12 / 2 kg = 6 u/s up; 1 / (1/3 kg·u²) = 3 rad/s counter-clockwise.
  EXPECT_NEAR(rb->velocity().y, 6, 1e-3f);
  EXPECT_NEAR(bottle->position().y, 6, 0.01f);
  // The impulse acts straight up, so the spin must not shift the bottle sideways from where it was
  // spawned.
  EXPECT_NEAR(bottle->position().x, 3, 1e-4f);
  EXPECT_NEAR(rb->angularVelocity() * kDegToRad, 3, 1e-3f);
}

TEST_F(Scene2DTest, ACopyOfALiveBodyIsABodyOfItsOwnWithTheColliderAsItIsNow) {
  ASSERT_TRUE(load(R"({"scene": "S", "objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider2D", "size": [40, 1]}]},
    {"name": "Layer", "components": [{"type": "Spawner", "prefab": "Ball"}]},
    {"name": "Ball", "active": false, "position": [0, 8, 0],
     "components": [{"type": "Rigidbody2D", "mass": 3, "linearDrag": 0.5},
                    {"type": "BoxCollider2D", "size": [1, 2], "isTrigger": false, "layer": "Balls",
                     "meets": ["Default", "Balls"]},
                    {"type": "Spawner", "col": "Ball"}]}
  ]})",
                   R"(["Coins", "Balls"])"));
  // "Ball" is a hidden object of this scene, so the template's prototype shows that object's
  // present values.
  const TemplateRef& ball = world.findObject("Layer")->getComponent<Spawner>()->prefab;
  GameObject* original = world.findPath("Ball");
  // The file says 1 x 2. Copies built from the file's text instead of the live object would fail
  // the size checks below.
  original->getComponent<BoxCollider2D>()->setSize({2, 2});
  // What a layer reads before it spawns: the template's height and its collider's size.
  EXPECT_EQ(ball->prototype()->position().y, 8);
  EXPECT_EQ(ball->prototype()->getComponent<BoxCollider2D>()->size(), Vec2(2, 2));

  // The copies land ten units apart, so their 2-unit boxes cannot touch although "Balls" meets
  // "Balls".
  GameObject* a = world.spawn(ball, {-5, 3, 0});
  GameObject* b = world.spawn(ball, {5, 6, 0});
  ASSERT_NE(a, nullptr);
  auto* rb = a->getComponent<Rigidbody2D>();
  EXPECT_EQ(rb->mass(), 3);
  EXPECT_FLOAT_EQ(rb->linearDrag(), 0.5f);
  EXPECT_EQ(a->getComponent<BoxCollider2D>()->size(), Vec2(2, 2));
  EXPECT_EQ(a->getComponent<Spawner>()->col.get(), a->getComponent<BoxCollider2D>());
  // Its layer and the layers it meets come along.
  const int balls = world.build().layerIndex("Balls");
  EXPECT_EQ(a->getComponent<BoxCollider2D>()->layer(), balls);
  // Bit 0 stands for "Default", the other bit for "Balls" at its index; with index 2, for example,
  // the mask is 1 | 4 = 5.
  EXPECT_EQ(a->getComponent<BoxCollider2D>()->meets(), static_cast<std::uint16_t>(1u | (1u << balls)));
  seconds(3);
  // Both copies fell onto the ground and rest on it with their 2-unit boxes; the hidden
  // original never joined the simulation.
  EXPECT_NEAR(a->position().y, 1, 0.02f);
  EXPECT_NEAR(b->position().y, 1, 0.02f);
  EXPECT_EQ(original->position().y, 8);
  EXPECT_EQ(Physics2D::overlapPoint(world, {-5, 1}).object, a);
}

// A turret with its muzzle inside its own collider fires a bullet at a wall.
constexpr const char* kTurretScene = R"({"scene": "S", "objects": [
  {"name": "Turret", "components": [{"type": "BoxCollider2D", "size": [2, 2], "layer": "Turret"},
                                    {"type": "ContactLog"}]},
  {"name": "Wall", "position": [10, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 10]}]},
  {"name": "Bullet", "components": [
    {"type": "Rigidbody2D", "gravityScale": 0, "velocity": [20, 0]},
    {"type": "BoxCollider2D", "size": [0.2, 0.2], "layer": "PlayerBullet", "meets": ["Default", "Enemy"]},
    {"type": "ContactLog"}]}]})";

TEST_F(Scene2DTest, ABulletPassesThroughItsShooterButHitsTheWall) {
  ASSERT_TRUE(load(kTurretScene, R"(["Turret", "PlayerBullet", "Enemy"])"));
  GameObject* bullet = world.findObject("Bullet");
  auto* turretCollider = world.findObject("Turret")->getComponent<BoxCollider2D>();
  EXPECT_EQ(turretCollider->layer(), world.build().layerIndex("Turret"));
  // At 20 u/s the bullet reaches the wall after about 0.47 s. Its centre stops near 10 - 0.5 - 0.1
  // = 9.4.
  seconds(1);
  // Comparing the whole log also rules out a contact with the turret on the way.
  EXPECT_EQ(bullet->getComponent<ContactLog>()->events, (std::vector<std::string>{"collisionEnter Wall"}));
  EXPECT_TRUE(world.findObject("Turret")->getComponent<ContactLog>()->events.empty());
  EXPECT_LT(bullet->position().x, 9.6f);  // stopped at the wall's face

  // A collider moved onto a layer its neighbour meets starts meeting it at once.
  turretCollider->setLayer(world.build().layerIndex("Enemy"));
  // Back inside the turret's 2 x 2 box and at rest, so the pair overlaps without the bullet having
  // to fly into it.
  bullet->getComponent<Rigidbody2D>()->setPosition({0, 0});
  bullet->getComponent<Rigidbody2D>()->setVelocity({0, 0});
  step(2);
  // The first enter is the wall's from the flight, the second the turret's.
  EXPECT_EQ(bullet->getComponent<ContactLog>()->count("collisionEnter"), 2);
}

TEST_F(Scene2DTest, WithoutLayersEverythingMeetsEverything) {
  std::string scene = kTurretScene;
  // Each cut takes its leading comma along, so the JSON stays valid. It must match the scene text
  // exactly: otherwise find returns npos, and erase throws for that position.
  for (const char* cut : {R"(, "layer": "Turret")", R"(, "layer": "PlayerBullet", "meets": ["Default", "Enemy"])"})
    scene.erase(scene.find(cut), std::string(cut).size());
  ASSERT_TRUE(load(scene));
  step(2);
  // The bullet starts inside the turret: they meet at once.
  const auto& events = world.findObject("Bullet")->getComponent<ContactLog>()->events;
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0], "collisionEnter Turret");
}

TEST_F(Scene2DTest, TriggersOfLayersThatDoNotMeetStaySilentSweptOrResting) {
  // Fast bodies that sweep over a thin coin, and slow kinematic ones resting in a zone
  // (which the engine, not Box2D, reports): only the one that meets the layer hears it.
  ASSERT_TRUE(load(R"({"scene": "S", "objects": [
    {"name": "Coin", "position": [10, 0, 0],
     "components": [{"type": "BoxCollider2D", "size": [0.05, 4], "isTrigger": true, "layer": "Coins"}]},
    {"name": "Zone", "position": [0, -20, 0],
     "components": [{"type": "BoxCollider2D", "size": [10, 4], "isTrigger": true, "layer": "Coins"}]},
    {"name": "IdleGhost", "position": [-2, -20, 0], "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
      {"type": "BoxCollider2D", "size": [0.3, 0.3], "meets": ["Default"]}, {"type": "ContactLog"}]},
    {"name": "IdleCar", "position": [2, -20, 0], "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
      {"type": "BoxCollider2D", "size": [0.3, 0.3]}, {"type": "ContactLog"}]},
    {"name": "Ghost", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic", "velocity": [152, 0]},
      {"type": "BoxCollider2D", "size": [0.3, 0.3], "meets": ["Default"]}, {"type": "ContactLog"}]},
    {"name": "Car", "position": [0, 1, 0], "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic", "velocity": [152, 0]},
      {"type": "BoxCollider2D", "size": [0.3, 0.3]}, {"type": "ContactLog"}]}]})",
                   R"(["Coins"])"));
  // At 152 u/s a body moves 3.04 units per step. Its centre goes from 9.12 to 12.16, so no step
  // ends with it over the 0.05-wide coin at 10, and only the swept path can report it.
  seconds(0.2f);
  EXPECT_TRUE(world.findObject("Ghost")->getComponent<ContactLog>()->events.empty());
  EXPECT_EQ(world.findObject("Car")->getComponent<ContactLog>()->events,
            (std::vector<std::string>{"triggerEnter Coin", "triggerExit Coin"}));
  EXPECT_TRUE(world.findObject("IdleGhost")->getComponent<ContactLog>()->events.empty());
  // There is no exit, because the car is still resting in the zone. Like "Car" it leaves out
  // "meets" and so hears "Coins"; the ghosts list only "Default".
  EXPECT_EQ(world.findObject("IdleCar")->getComponent<ContactLog>()->events,
            (std::vector<std::string>{"triggerEnter Zone"}));
}

struct LayerFault {
  const char* layers;  // the build's table
  // Put in right after the collider's type, so it must be one whole JSON member.
  const char* collider;
  const char* expected;
};

TEST_F(Scene2DTest, LayerNamesOutsideTheBuildsTableAreRefused) {
  const LayerFault faults[] = {
      {R"(["Player"])", R"("layer": "Bullet")", R"(field "layer": layer "Bullet" is not in the build's layers (Default, Player))"},
      {R"(["Player"])", R"("meets": ["Default", "Wall"])", R"(field "meets": layer "Wall" is not in the build's layers)"},
      {R"([])", R"("layer": 3)", R"(field "layer": expected a layer name)"},
  };
  for (const LayerFault& f : faults) {
    SCOPED_TRACE(f.collider);
    std::vector<std::string> errors;
    World fresh;
    std::ofstream(root / "scenes/s.json") << R"({"scene": "S", "objects": [{"name": "Box",
      "components": [{"type": "BoxCollider2D", )" << f.collider << "}]}]}";
    std::filesystem::create_directories(root / "builds");
    std::ofstream(root / "builds/t.json")
        << R"({"name": "t", "scenes": [{"name": "S", "file": "scenes/s.json"}], "layers": )" << f.layers << "}";
    JsonSceneLoader check(registry, root);
    BuildProfile b = readBuildProfile(root, "t");
    // The messages come back as the return value, so no scene is loaded into a world and no log
    // sink is needed.
    errors = check.check(b.scenes[0]);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(f.expected), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("object \"Box\""), std::string::npos) << errors[0];
  }
  std::filesystem::create_directories(root / "builds");
  // Sixteen names plus the built-in "Default" make 17 layers, one more than a 16-bit meets mask
  // can hold. The refusal comes from reading the profile, before its scene is looked at.
  std::ofstream(root / "builds/t.json") << R"({"name": "t", "scenes": [{"name": "S", "file": "scenes/s.json"}],
    "layers": ["A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P"]})";
  EXPECT_THROW(readBuildProfile(root, "t"), DataError);
}

}  // namespace
}  // namespace engine::test
