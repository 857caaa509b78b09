// The 2D physics components as a scene file sets them up, through the real loader.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/data/scene_loader.h"
#include "tests/physics2d/world2d.h"

namespace engine::test {
namespace {

// Throws its own body in onCreate, before the body has joined the simulation.
struct Thrower : Component {
  Vec2 impulse{};
  float spin = 0;  // angular impulse
  void onCreate() override {
    auto* rb = gameObject().getComponent<Rigidbody2D>();
    rb->addForce(impulse, ForceMode2D::Impulse);
    rb->addTorque(spin, ForceMode2D::Impulse);
  }
};

// Holds what the scene names as a template.
struct Spawner : Component {
  TemplateRef prefab;
  ComponentRef<BoxCollider2D> col;
};

class Scene2DTest : public World2D {
 protected:
  Scene2DTest() {
    registerPhysics2DComponents(registry);
    registry.add<Thrower>("Thrower").field("impulse", &Thrower::impulse).field("spin", &Thrower::spin);
    registry.add<Spawner>("Spawner").field("prefab", &Spawner::prefab).field("col", &Spawner::col);
    root = std::filesystem::temp_directory_path() /
           ("physics2d_scene_" + std::to_string(::getpid()) + "_" +
            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(root / "scenes");
  }
  ~Scene2DTest() override { std::filesystem::remove_all(root); }

  // Loads one scene file; false (with the log's error) when it is refused.
  bool load(const std::string& json) {
    std::ofstream(root / "scenes/s.json") << json;
    loader = std::make_unique<JsonSceneLoader>(registry, root);
    world.setBuild(BuildProfile{"t", "T", {{"S", "scenes/s.json"}}, "S"}, loader.get());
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
  EXPECT_EQ(crate->getComponent<BoxCollider2D>()->size(), Vec2(0.5f, 0.5f));
  seconds(2);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);  // a 0.5 box at scale 2 rests on the ground
  auto* zone = world.findObject("Zone");
  EXPECT_TRUE(zone->getComponent<CircleCollider2D>()->isTrigger());
  EXPECT_EQ(zone->getComponent<Rigidbody2D>()->bodyType(), BodyType2D::Kinematic);
  EXPECT_EQ(Physics2D::overlapPoint(world, {-4.5f, 0.2f}).object, world.findObject("Ramp"));
}

TEST_F(Scene2DTest, AnUnknownBodyTypeIsRefusedWithItsField) {
  std::vector<std::string> errors;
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
  GameObject* bottle = world.spawn(spawner->prefab, {3, 0, 0});
  ASSERT_NE(bottle, nullptr);
  auto* rb = bottle->getComponent<Rigidbody2D>();
  seconds(1);
  // 12 / 2 kg = 6 u/s up; 1 / (1/3 kg·u²) = 3 rad/s counter-clockwise.
  EXPECT_NEAR(rb->velocity().y, 6, 1e-3f);
  EXPECT_NEAR(bottle->position().y, 6, 0.01f);
  EXPECT_NEAR(bottle->position().x, 3, 1e-4f);
  EXPECT_NEAR(rb->angularVelocity() * kDegToRad, 3, 1e-3f);
}

TEST_F(Scene2DTest, ACopyOfALiveBodyIsABodyOfItsOwnWithTheColliderAsItIsNow) {
  ASSERT_TRUE(load(R"({"scene": "S", "objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider2D", "size": [40, 1]}]},
    {"name": "Layer", "components": [{"type": "Spawner", "prefab": "Ball"}]},
    {"name": "Ball", "active": false, "position": [0, 8, 0],
     "components": [{"type": "Rigidbody2D", "mass": 3, "linearDrag": 0.5},
                    {"type": "BoxCollider2D", "size": [1, 2], "isTrigger": false},
                    {"type": "Spawner", "col": "Ball"}]}
  ]})"));
  const TemplateRef& ball = world.findObject("Layer")->getComponent<Spawner>()->prefab;
  GameObject* original = world.findPath("Ball");
  original->getComponent<BoxCollider2D>()->setSize({2, 2});
  // What a layer reads before it spawns: the template's height and its collider's size.
  EXPECT_EQ(ball->prototype()->position().y, 8);
  EXPECT_EQ(ball->prototype()->getComponent<BoxCollider2D>()->size(), Vec2(2, 2));

  GameObject* a = world.spawn(ball, {-5, 3, 0});
  GameObject* b = world.spawn(ball, {5, 6, 0});
  ASSERT_NE(a, nullptr);
  auto* rb = a->getComponent<Rigidbody2D>();
  EXPECT_EQ(rb->mass(), 3);
  EXPECT_FLOAT_EQ(rb->linearDrag(), 0.5f);
  EXPECT_EQ(a->getComponent<BoxCollider2D>()->size(), Vec2(2, 2));
  EXPECT_EQ(a->getComponent<Spawner>()->col.get(), a->getComponent<BoxCollider2D>());
  seconds(3);
  // Both copies fell onto the ground and rest on it with their 2-unit boxes; the hidden
  // original never joined the simulation.
  EXPECT_NEAR(a->position().y, 1, 0.02f);
  EXPECT_NEAR(b->position().y, 1, 0.02f);
  EXPECT_EQ(original->position().y, 8);
  EXPECT_EQ(Physics2D::overlapPoint(world, {-5, 1}).object, a);
}

}  // namespace
}  // namespace engine::test
