/*
 * Writes a small two-scene project as JSON files, opens scene A in a World, and checks what
 * becomes of objects, references, stored settings and the error log when scenes change. SetUp
 * makes the files, reads the build profile, and hands profile and loader to the world, so every
 * fixture test starts inside A. A load asked for between frames takes effect at once, while one
 * asked for by a component during its update waits for the end of that frame. Log lines above Info
 * collect in errors_, which the tests of refused loads read.
 */
#include "tests/data/fixture.h"

namespace engine::test {
namespace {

class SceneLoading : public AssetFolder {
 protected:
  void SetUp() override {
    AssetFolder::SetUp();
    write("builds/two.json", R"({"name": "two", "title": "Two scenes",
      "scenes": [{"name": "A", "file": "scenes/a.json"}, {"name": "B", "file": "scenes/b.json"}],
      "first": "A"})");
    write("scenes/a.json", R"({"scene": "A", "objects": [
      {"name": "GameManager", "components": [{"type": "Holder", "count": 3, "speed": 2.5,
         "target": "Thing/Child", "names": ["7", "2"], "colour": "#FF8000", "prefab": "Bullet"}]},
      {"name": "Thing", "position": [1, 2, 0], "children": [{"name": "Child", "position": [0, 1, 0]}]},
      {"name": "OnlyInA", "active": false}
    ], "templates": {"Bullet": {"name": "Bullet", "tag": "Pin",
      "components": [{"type": "Holder", "target": "./Tip"}],
      "children": [{"name": "Tip", "position": [0, 0.5, 0]}]}}})");
    write("scenes/b.json", R"({"scene": "B", "objects": [{"name": "OnlyInB"}]})");
    build_ = readBuildProfile(root_, "two");
    loader_ = std::make_unique<JsonSceneLoader>(registry_, root_);
    // Added before the first load, so a fault in loading A is collected too.
    world_.log().addSink([this](LogLevel l, std::string_view t) {
      if (l != LogLevel::Info) errors_.emplace_back(t);
    });
    world_.setBuild(build_, loader_.get());
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
    // half-built world.
    ASSERT_TRUE(world_.loadSceneNow("A"));
  }
  BuildProfile build_;
  std::unique_ptr<JsonSceneLoader> loader_;
  std::vector<std::string> errors_;
  // Declared last, so it is destroyed first: the world holds a raw pointer to the loader, and the
  // sink writes to errors_.
  World world_;
};

TEST_F(SceneLoading, FieldsAndReferencesComeFromTheFile) {
  auto* h = world_.findObject("GameManager")->getComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->count, 3);
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  ASSERT_TRUE(h->target);
  EXPECT_EQ(h->target->path(), "Thing/Child");
  // World position: the child's own (0, 1, 0) on top of its parent's (1, 2, 0).
  EXPECT_EQ(h->target->position(), (Vec3{1, 3, 0}));
  EXPECT_EQ(h->names, (std::vector<std::string>{"7", "2"}));
  // FF, 80 and 00 are 255, 128 and 0; with no alpha in the text, alpha is 255.
  EXPECT_EQ(h->colour, (Color32{255, 128, 0, 255}));
  EXPECT_EQ(world_.findObject("OnlyInA"), nullptr);  // inactive in the file
  // findPath reaches inactive objects while findObject passes over them, which is why later tests
  // activate this one through its path.
  EXPECT_NE(world_.findPath("OnlyInA"), nullptr);
  EXPECT_EQ(world_.activeSceneIndex(), 0);
}

TEST_F(SceneLoading, TemplatesSpawnWithTheirOwnReferences) {
  auto* h = world_.findObject("GameManager")->getComponent<Holder>();
  GameObject* a = world_.spawn(h->prefab, {5, 0, 0}, Quat::zRotation(90));
  GameObject* b = world_.spawn(h->prefab, {-5, 0, 0});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tag(), "Pin");
  auto* ha = a->getComponent<Holder>();
  EXPECT_EQ(ha->target.get(), a->find("Tip"));  // "./Tip" is the copy's own child
  EXPECT_EQ(b->getComponent<Holder>()->target.get(), b->find("Tip"));
  // The quarter turn about z takes the tip's offset (0, 0.5, 0) to (-0.5, 0, 0), so x is 5 - 0.5 =
  // 4.5.
  EXPECT_NEAR(a->find("Tip")->position().x, 4.5f, 1e-5);
}

TEST_F(SceneLoading, ALoadAskedForInAHandlerWaitsForTheEndOfTheFrame) {
  auto* h = world_.findObject("GameManager")->getComponent<Holder>();
  world_.findPath("OnlyInA")->setActive(true);
  struct Caller : Component {
    Holder* h;
    void onUpdate() override {
      if (h) h->Load("B");
      // Cleared so that Load is asked for once and the pointer is not used after its Holder goes
      // with scene A.
      h = nullptr;
    }
  };
  world_.createObject("Caller")->addComponent<Caller>()->h = h;
  world_.runFrame(1.0f / 60);
  EXPECT_EQ(world_.activeSceneName(), "B");
  EXPECT_EQ(world_.activeSceneIndex(), 1);
  EXPECT_NE(world_.findObject("OnlyInB"), nullptr);
  EXPECT_EQ(world_.findObject("GameManager"), nullptr);
}

TEST_F(SceneLoading, CodeAfterTheLoadStillSeesTheSceneBeingLeft) {
  GameObject* gm = world_.findObject("GameManager");
  world_.findPath("OnlyInA")->setActive(true);
  auto* h = gm->getComponent<Holder>();
  struct Caller : Component {
    // A checked reference, because this component is kept and outlives the Holder it points to.
    ComponentRef<Holder> h;
    bool saw = false;
    void onUpdate() override {
      if (!h) return;
      h->Load("B");
      // Copied in the same update, while the Holder still exists; after the frame there is nothing
      // left to read it from.
      saw = h->sawAfterLoad;
      h = ComponentRef<Holder>();
    }
  };
  GameObject* callerObject = world_.createObject("Caller");
  // Without this the caller would go with scene A, and reading caller->saw after the frame would
  // use a dead object.
  world_.keepAcrossLoads(callerObject);
  auto* caller = callerObject->addComponent<Caller>();
  caller->h = h;
  world_.runFrame(1.0f / 60);
  EXPECT_TRUE(caller->saw);
  EXPECT_EQ(world_.activeSceneName(), "B");
}

TEST_F(SceneLoading, KeptObjectsSurviveALoadOthersDoNot) {
  GameObject* keep = world_.createObject("Music");
  GameObject* kid = world_.createObject("Note", keep);
  world_.keepAcrossLoads(kid);  // keeps the whole tree from its root
  // A reference can be asked whether its object is gone; a raw pointer would just dangle.
  ObjectRef thing(world_.findObject("Thing"));
  world_.loadScene("B");
  EXPECT_FALSE(thing);
  EXPECT_NE(world_.findObject("Music"), nullptr);
  EXPECT_NE(world_.findObject("Note"), nullptr);
  EXPECT_NE(world_.findObject("OnlyInB"), nullptr);
  // Index 0 is scene A, the first in the build's list, so this also covers a second load and
  // lookup by number.
  world_.loadScene(0);
  EXPECT_NE(world_.findObject("Music"), nullptr);
  EXPECT_NE(world_.findObject("GameManager"), nullptr);
}

TEST(Registry, AClassNameGivenTwiceIsRefusedAndTheFirstClassStays) {
  ComponentRegistry r;
  registerTestComponents(r);
  EXPECT_THROW(r.add<Only>("Holder"), std::logic_error);
  ASSERT_NE(r.find("Holder"), nullptr);
  EXPECT_NE(r.find("Holder")->field("count"), nullptr);
}

TEST_F(SceneLoading, ASceneNotInTheBuildLogsAnErrorAndTheSceneStays) {
  world_.loadScene("SampleScene");
  world_.loadScene(7);
  // Runs a frame to show that neither refused request was left waiting to replace the scene.
  world_.runFrame(1.0f / 60);
  EXPECT_EQ(world_.activeSceneName(), "A");
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[0].find("\"SampleScene\" is not in build \"two\""), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[1].find("build index 7"), std::string::npos) << errors_[1];
  EXPECT_NE(world_.findObject("GameManager"), nullptr);
}

TEST_F(SceneLoading, ABrokenSceneIsRefusedBeforeTheCurrentOneIsTouched) {
  // The file is rewritten after SetUp, so the refusal depends on the loader reading it at load
  // time. The JSON itself is well formed; only the component type is unknown.
  write("scenes/b.json", R"({"scene": "B", "objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  world_.loadScene("B");
  EXPECT_EQ(world_.activeSceneName(), "A");
  EXPECT_NE(world_.findObject("GameManager"), nullptr);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("scenes/b.json: object \"X\", component \"Nope\": unknown component class"),
            std::string::npos)
      << errors_[0];
}

TEST_F(SceneLoading, StartRunsBeforeTheFirstFrameOfTheNewScene) {
  world_.loadScene("A");
  // Fetched after the load, since loading A again replaces GameManager and its Holder.
  auto* h = world_.findObject("GameManager")->getComponent<Holder>();
  EXPECT_FALSE(h->started);
  world_.runFrame(1.0f / 60);
  EXPECT_TRUE(h->started);
}

// Counts what the world asks of its store.
struct ScheduleProbeStore final : SettingsStore {
  // Holds real values, so the world can read and write as usual while saves and ticks are counted.
  MemoryStore values;
  int saves = 0;
  double tickedSeconds = 0;
  int getInt(std::string_view key) override { return values.getInt(key); }
  bool hasKey(std::string_view key) override { return values.hasKey(key); }
  void setInt(std::string_view key, int value) override { values.setInt(key, value); }
  void deleteKey(std::string_view key) override { values.deleteKey(key); }
  void save() override { ++saves; }
  void tick(float seconds) override { tickedSeconds += seconds; }
  std::map<std::string, int> snapshot() override { return values.snapshot(); }
};

// A scene load saves the store; its save timer runs on real time, so a game frozen at
// time scale 0 (every start menu, every game over) still gets its writes saved.
TEST_F(SceneLoading, TheStoreIsSavedAtASceneLoadAndItsTimerRunsWhileTimeIsFrozen) {
  static ScheduleProbeStore store;  // outlives the fixture's world
  world_.setStore(&store);
  world_.time().setTimeScale(0);
  for (int i = 0; i < 60; ++i) world_.runFrame(1.0f / 60);
  // 60 frames of 1/60 s add up to 1 s although the time scale is 0.
  EXPECT_NEAR(store.tickedSeconds, 1.0, 1e-4);
  EXPECT_EQ(store.saves, 0);
  world_.loadScene("B");
  world_.runFrame(1.0f / 60);
  ASSERT_NE(world_.findObject("OnlyInB"), nullptr);
  // Exactly one: SetUp's load of A came before this store was set.
  EXPECT_EQ(store.saves, 1);
}

}  // namespace
}  // namespace engine::test
