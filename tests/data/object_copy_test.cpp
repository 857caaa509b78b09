// Templates that name a live scene object, through the real loader: a spawn copies the
// object as it is at that moment, with its children and its components' settings.
#include "platform/data/object_copy.h"

#include "tests/data/fixture.h"

namespace engine::test {
namespace {

// Loads a scene from JSON into a live World and keeps what is logged above Info, so tests can
// demand both the right copy and a silent log.
class ObjectCopy : public AssetFolder {
 protected:
  void SetUp() override {
    AssetFolder::SetUp();
    world_.log().addSink([this](LogLevel l, std::string_view t) {
      // Warnings are kept as well as errors, so a test that expects errors_ to be empty allows
      // neither.
      if (l != LogLevel::Info) errors_.emplace_back(t);
    });
  }
  // The JSON becomes scene "S" of a one-scene build, so a "scene" key in it has to say "S".
  void load(const std::string& json) {
    write("scenes/s.json", json);
    // The World gets a plain pointer to the loader, so the loader must exist before setBuild and
    // stay alive as long as the World may use it.
    loader_ = std::make_unique<JsonSceneLoader>(registry_, root_);
    world_.setBuild(BuildProfile{"t", "T", {{"S", "scenes/s.json"}}, "S"}, loader_.get());
    ASSERT_TRUE(world_.loadSceneNow("S")) << (errors_.empty() ? "" : errors_.back());
  }
  // The path must exist in the loaded scene, as the object found is used directly.
  Holder* holder(const std::string& path) { return world_.findPath(path)->getComponent<Holder>(); }

  // Declared before world_ on purpose of lifetime: members are destroyed in reverse order, so the
  // World goes first, while the loader it points to and the errors_ its log sink writes to still
  // exist.
  std::unique_ptr<JsonSceneLoader> loader_;
  std::vector<std::string> errors_;
  World world_;
};

// A hidden road piece with a stripe and a hidden marker; the layer names it as its template.
constexpr const char* kRoadScene = R"({"scene": "S", "objects": [
  {"name": "GameManager"},
  {"name": "Layer", "components": [{"type": "Holder", "prefab": "Road"}]},
  {"name": "Road", "tag": "Ground", "active": false, "position": [0, 4, 0], "rotation": 30, "scale": 2,
   "components": [{"type": "Holder", "count": 1, "target": "Road/Stripe", "prefab": "Road/Stripe"},
                  {"type": "Holder", "enabled": false, "target": "GameManager"}],
   "children": [
     {"name": "Stripe", "position": [1, 0, 0], "components": [{"type": "Holder", "speed": 2}]},
     {"name": "Marker", "active": false}]}
]})";

TEST_F(ObjectCopy, ACopyOfALiveObjectCarriesItsChildrenAndItsFieldsAsTheyAreNow) {
  load(kRoadScene);
  Holder* layer = holder("Layer");
  ASSERT_TRUE(layer->prefab);
  EXPECT_EQ(layer->prefab->name(), "Road");
  // Changed at run time, after the scene was read.
  GameObject* road = world_.findPath("Road");
  // Each change departs from the file, where count is 1, Stripe sits at x = 1 and its speed is 2.
  // A copy made from the stored text would show those values instead of 7, 3 and 9.
  road->getComponent<Holder>()->count = 7;
  road->getComponent<Holder>()->names = {"a", "b"};
  road->find("Stripe")->setLocalPosition({3, 0, 0});
  road->find("Stripe")->getComponent<Holder>()->speed = 9;

  // The position and rotation given here replace Road's own (0, 4, 0) and 30 degrees. Scale is not
  // an argument, so the copy keeps Road's 2 on all three axes.
  GameObject* copy = world_.spawn(layer->prefab, {0, 50, 0}, Quat::zRotation(90));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, road);
  EXPECT_EQ(copy->name(), "Road");
  EXPECT_EQ(copy->tag(), "Ground");
  EXPECT_TRUE(copy->activeSelf());  // placed and active, though the original is hidden
  EXPECT_EQ(copy->position(), (Vec3{0, 50, 0}));
  EXPECT_NEAR(copy->zRotation(), 90, 1e-4f);
  EXPECT_EQ(copy->localScale(), (Vec3{2, 2, 2}));

  // Both Holders must arrive in their original order, since the checks below tell them apart by
  // index.
  auto holders = copy->getComponents<Holder>();
  ASSERT_EQ(holders.size(), 2u);
  EXPECT_EQ(holders[0]->count, 7);
  EXPECT_EQ(holders[0]->names, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(holders[0]->enabled());
  EXPECT_FALSE(holders[1]->enabled());
  // References into the copied tree lead into the copy; others stay where they were.
  GameObject* stripe = copy->find("Stripe");
  ASSERT_NE(stripe, nullptr);
  // Compared by pointer, because two objects are now called "Road", each with a "Stripe", and a
  // name would not tell which one is meant.
  EXPECT_EQ(holders[0]->target.get(), stripe);
  EXPECT_EQ(holders[1]->target.get(), world_.findObject("GameManager"));
  ASSERT_TRUE(holders[0]->prefab);
  // A template reference into the tree is redirected too: the file names Road/Stripe, and the
  // copy's field leads to the copy's own Stripe.
  EXPECT_EQ(holders[0]->prefab->prototype(), stripe);

  // The child's position is relative to its parent, so placing the copy at y = 50 leaves it
  // unchanged.
  EXPECT_EQ(stripe->localPosition(), (Vec3{3, 0, 0}));
  EXPECT_FLOAT_EQ(stripe->getComponent<Holder>()->speed, 9);
  GameObject* marker = copy->find("Marker");
  ASSERT_NE(marker, nullptr);
  // Spawning activates only the root; a hidden child stays hidden.
  EXPECT_FALSE(marker->activeSelf());

  // The copy lives like any spawned object: its components start; the original's,
  // hidden, do not.
  world_.runFrame(1.0f / 60, false);
  EXPECT_TRUE(holders[0]->started);
  EXPECT_TRUE(stripe->getComponent<Holder>()->started);
  EXPECT_FALSE(road->getComponent<Holder>()->started);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ObjectCopy, EachSpawnTakesTheObjectAsItIsAtThatMoment) {
  load(kRoadScene);
  Holder* layer = holder("Layer");
  GameObject* road = world_.findPath("Road");
  // Taken before the changes below, so it has to keep count 1 and the tag "Ground" from the file.
  GameObject* first = world_.spawn(layer->prefab, {0, 10, 0});
  road->getComponent<Holder>()->count = 2;
  road->setTag("Obstacles");
  GameObject* second = world_.spawn(layer->prefab, {0, 20, 0});
  EXPECT_EQ(first->getComponent<Holder>()->count, 1);
  EXPECT_EQ(first->tag(), "Ground");
  EXPECT_EQ(second->getComponent<Holder>()->count, 2);
  EXPECT_EQ(second->tag(), "Obstacles");
  // A copy is itself an object: changing it leaves the original alone.
  second->getComponent<Holder>()->count = 99;
  EXPECT_EQ(road->getComponent<Holder>()->count, 2);
}

TEST_F(ObjectCopy, ATemplateTellsItsOwnPoseAndSettingsWithoutSpawning) {
  load(R"({"scene": "S", "objects": [
    {"name": "Layer", "components": [{"type": "Holder", "prefab": "Road"}]},
    {"name": "Spawner", "components": [{"type": "Holder", "prefab": "Bullet"}]},
    {"name": "Road", "position": [0, 4, 0], "components": [{"type": "Holder", "speed": 30}]}
  ], "templates": {"Bullet": {"name": "Bullet", "position": [1, 2, 3],
      "components": [{"type": "Holder", "speed": 12, "target": "Road"}]}}})");
  // For a live object the prototype is the object itself and not a snapshot, which is why the new
  // y of 6 shows up below without a spawn.
  const GameObject* road = holder("Layer")->prefab->prototype();
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road, world_.findPath("Road"));
  EXPECT_EQ(road->position().y, 4);
  world_.findPath("Road")->setPosition({0, 6, 0});
  EXPECT_EQ(holder("Layer")->prefab->prototype()->position().y, 6);  // live: as it is now

  // A file template tells what the file stores, and is no object of the scene.
  const GameObject* bullet = holder("Spawner")->prefab->prototype();
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->position(), (Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(bullet->getComponent<Holder>()->speed, 12);
  EXPECT_EQ(world_.findObject("Bullet"), nullptr);
  // Layer, Spawner and Road. Bullet can be read through its prototype but is not counted.
  EXPECT_EQ(world_.objectCount(), 3u);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ObjectCopy, ATemplateOfTheFileWinsOverAnObjectOfTheSameName) {
  load(R"({"scene": "S", "objects": [
    {"name": "Spawner", "components": [{"type": "Holder", "prefab": "Pin"}]},
    {"name": "Pin", "components": [{"type": "Holder", "count": 1}]}
  ], "templates": {"Pin": {"name": "Pin", "components": [{"type": "Holder", "count": 2}]}}})");
  // The count shows which source won: 1 would be the scene object, 2 is the template.
  GameObject* pin = world_.spawn(holder("Spawner")->prefab, {});
  EXPECT_EQ(pin->getComponent<Holder>()->count, 2);
}

TEST_F(ObjectCopy, SpawningACopyOfADestroyedObjectGivesNothingAndSaysWhy) {
  load(kRoadScene);
  Holder* layer = holder("Layer");
  // Destroyed at once, so that the object is already gone when spawn is called.
  world_.destroyNow(world_.findPath("Road"));
  // Counted after the destruction, so any difference later could only come from the spawn.
  std::size_t before = world_.objectCount();
  EXPECT_EQ(world_.spawn(layer->prefab, {}), nullptr);
  EXPECT_EQ(world_.objectCount(), before);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("\"Road\""), std::string::npos) << errors_[0];
  // The template reference itself outlives its object: it can still be asked, and answers null.
  EXPECT_EQ(layer->prefab->prototype(), nullptr);
}

TEST_F(ObjectCopy, ACopyPlacedInsideTheObjectItCopiesStopsAtTheTreeAsItWas) {
  load(kRoadScene);
  GameObject* road = world_.findPath("Road");
  std::size_t before = world_.objectCount();
  // The copy is placed under Stripe, inside the tree being copied. A walk that followed children
  // as they appear would meet the copy and go on copying it.
  GameObject* copy = world_.spawn(holder("Layer")->prefab, {0, 0, 0}, {}, road->find("Stripe"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), road->find("Stripe"));
  EXPECT_EQ(world_.objectCount(), before + 3);  // Road, Stripe and Marker once each
}

TEST_F(ObjectCopy, AFieldNamingNeitherATemplateNorAnObjectIsRefused) {
  // Written without load, which would fail the test on a scene that is refused.
  write("scenes/s.json", R"({"scene": "S", "objects": [
    {"name": "Spawner", "components": [{"type": "Holder", "prefab": "Nowhere/Road"}]}]})");
  JsonSceneLoader loader(registry_, root_);
  // check returns the faults as a list and needs no World.
  auto errors = loader.check({"S", "scenes/s.json"});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("field \"prefab\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("no object at that path"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace engine::test
