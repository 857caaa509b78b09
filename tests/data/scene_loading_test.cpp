/*
 * Drives JSON scene files through a World and checks what is built, what is refused and when a
 * load takes effect. Tests on the fixture write files to the asset folder, which the build profile
 * and the loader read, and start with scene A already loaded. In these tests loadSceneNow, and
 * loadScene called outside a frame, have done their work when they return, while a load asked for
 * in onUpdate lands by the end of runFrame. A refused load shows as an entry in errors_ with A
 * still active. Pointers into a scene must be fetched again after a load that succeeds.
 */
#include "tests/data/fixture.h"

namespace engine::test {
namespace {

class SceneLoading : public AssetFolder {
 protected:
  // The files must exist before the profile is read and scene A is loaded from them. The log sink
  // goes in before that first load, so a fault in the fixture's own scene is recorded too.
  void SetUp() override {
    AssetFolder::SetUp();
    // The order of the list gives the build indices: A is 0 and B is 1. Tests that load or compare
    // by index rely on it.
    write("builds/two.json", R"({"name": "two", "title": "Two scenes",
      "scenes": [{"name": "A", "file": "scenes/a.json"}, {"name": "B", "file": "scenes/b.json"}],
      "first": "A"})");
    // Scene A has one sample of each thing looked at later: plain fields, a path to a nested
    // child, a template whose reference starts at itself, and an object that begins inactive.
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
    world_.log().addSink([this](LogLevel l, std::string_view t) {
      if (l != LogLevel::Info) errors_.emplace_back(t);
    });
    world_.setBuild(build_, loader_.get());
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests may use
    // GameManager without checking that A loaded.
    ASSERT_TRUE(world_.loadSceneNow("A"));
  }
  // Members are destroyed in reverse order, so world_ stays last: it was handed a raw pointer to
  // the loader, and its log sink appends to errors_.
  BuildProfile build_;
  std::unique_ptr<JsonSceneLoader> loader_;
  std::vector<std::string> errors_;
  World world_;
};

TEST_F(SceneLoading, FieldsAndReferencesComeFromTheFile) {
  auto* h = world_.findObject("GameManager")->getComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->count, 3);
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  ASSERT_TRUE(h->target);
  EXPECT_EQ(h->target->path(), "Thing/Child");
  // A world position: the parent's (1, 2, 0) plus the child's own (0, 1, 0) gives (1, 3, 0).
  EXPECT_EQ(h->target->position(), (Vec3{1, 3, 0}));
  EXPECT_EQ(h->names, (std::vector<std::string>{"7", "2"}));
  // FF, 80 and 00 are 255, 128 and 0; with no alpha digits in the file, alpha comes out as 255.
  EXPECT_EQ(h->colour, (Color32{255, 128, 0, 255}));
  EXPECT_EQ(world_.findObject("OnlyInA"), nullptr);  // inactive in the file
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
  // With two copies alive at once, a reference shared through the template would give the same Tip
  // for both and fail one of these checks.
  EXPECT_EQ(b->getComponent<Holder>()->target.get(), b->find("Tip"));
  // Tip sits at (0, 0.5, 0) in the template. A quarter turn about z takes that to (-0.5, 0, 0), so
  // x is 5 - 0.5 = 4.5.
  EXPECT_NEAR(a->find("Tip")->position().x, 4.5f, 1e-5);
}

TEST_F(SceneLoading, ALoadAskedForInAHandlerWaitsForTheEndOfTheFrame) {
  auto* h = world_.findObject("GameManager")->getComponent<Holder>();
  world_.findPath("OnlyInA")->setActive(true);
  struct Caller : Component {
    Holder* h;
    void onUpdate() override {
      if (h) h->Load("B");
      // Cleared so that the load is asked for once, however many updates follow.
      h = nullptr;
    }
  };
  world_.createObject("Caller")->addComponent<Caller>()->h = h;
  // The request is made during this frame's update, and the switch to B is complete by the time
  // runFrame returns.
  world_.runFrame(1.0f / 60);
  EXPECT_EQ(world_.activeSceneName(), "B");
  EXPECT_EQ(world_.activeSceneIndex(), 1);
  EXPECT_NE(world_.findObject("OnlyInB"), nullptr);
  EXPECT_EQ(world_.findObject("GameManager"), nullptr);
}

TEST_F(SceneLoading, CodeAfterTheLoadStillSeesTheSceneBeingLeft) {
  GameObject* gm = world_.findObject("GameManager");
  // findObject passes over inactive objects, so OnlyInA must be switched on before a look-up by
  // name can meet it.
  world_.findPath("OnlyInA")->setActive(true);
  auto* h = gm->getComponent<Holder>();
  struct Caller : Component {
    // A checked reference and not a raw pointer, because this component is kept across the load
    // while the Holder goes with scene A.
    ComponentRef<Holder> h;
    bool saw = false;
    void onUpdate() override {
      if (!h) return;
      h->Load("B");
      // Read in the same handler, straight after Load returns, when the scene must not have been
      // swapped yet.
      saw = h->sawAfterLoad;
      h = ComponentRef<Holder>();
    }
  };
  GameObject* callerObject = world_.createObject("Caller");
  // Without this the caller would go with scene A, and saw could not be read after the frame.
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
  // An ObjectRef tests false once its object is gone, which a raw pointer could not show.
  ObjectRef thing(world_.findObject("Thing"));
  world_.loadScene("B");
  EXPECT_FALSE(thing);
  EXPECT_NE(world_.findObject("Music"), nullptr);
  EXPECT_NE(world_.findObject("Note"), nullptr);
  EXPECT_NE(world_.findObject("OnlyInB"), nullptr);
  // Index 0 is scene A. The second load shows that being kept is not used up by the first, and
  // that A's own objects are built again.
  world_.loadScene(0);
  EXPECT_NE(world_.findObject("Music"), nullptr);
  EXPECT_NE(world_.findObject("GameManager"), nullptr);
}

// An object placed from a template takes the template's keys, its own winning; its own
// components and children come after the template's.
TEST_F(SceneLoading, ObjectsPlacedFromATemplateTakeItsKeysUnderTheirOwn) {
  // Left overrides only the position, Right overrides keys and adds a component and a child, and
  // the third object has no name and takes Spare from its template. Spare is itself made from
  // Wheel, so keys pass through two levels.
  write("scenes/b.json", R"({"scene": "B", "objects": [
      {"name": "Left", "from": "Wheel", "position": [-2, 0, 0]},
      {"name": "Right", "from": "Wheel", "position": [2, 0, 0], "rotation": 90, "tag": "Right", "active": false,
       "components": [{"type": "Holder", "count": 9}], "children": [{"name": "Cap"}]},
      {"from": "Spare", "position": [0, 5, 0]},
      {"name": "Reader", "components": [{"type": "Holder", "target": "Right/Spoke"}]}
    ], "templates": {
      "Wheel": {"name": "Wheel", "tag": "Wheel", "position": [0, 1, 0],
        "components": [{"type": "Holder", "count": 4, "speed": 1.5}],
        "children": [{"name": "Spoke", "position": [1, 0, 0]}]},
      "Spare": {"name": "Spare", "from": "Wheel", "scale": 2}}})");
  world_.loadSceneNow("B");
  // Compared with an empty list and not tested with empty(), so a failure prints the messages that
  // were logged.
  ASSERT_EQ(errors_, std::vector<std::string>{});
  GameObject* left = world_.findPath("Left");
  GameObject* right = world_.findPath("Right");
  GameObject* spare = world_.findPath("Spare");
  ASSERT_TRUE(left && right && spare);
  EXPECT_EQ(left->tag(), "Wheel");
  EXPECT_EQ(right->tag(), "Right");
  EXPECT_EQ(left->position(), (Vec3{-2, 0, 0}));  // its own position, not the template's
  EXPECT_TRUE(left->activeSelf());
  EXPECT_FALSE(right->activeSelf());
  // One Holder from Wheel and one of Right's own: a component of the same type is added, not
  // merged. The order matters below, where count 4 must come before count 9.
  ASSERT_EQ(right->components().size(), 2u);
  auto* first = dynamic_cast<Holder*>(right->components()[0].get());
  auto* second = dynamic_cast<Holder*>(right->components()[1].get());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->count, 4);
  EXPECT_FLOAT_EQ(first->speed, 1.5f);
  EXPECT_EQ(second->count, 9);
  std::vector<std::string> kids;
  for (GameObject* c : right->children()) kids.push_back(c->name());
  EXPECT_EQ(kids, (std::vector<std::string>{"Spoke", "Cap"}));
  Vec3 spoke = right->find("Spoke")->position();
  // Spoke's local (1, 0, 0) turned by 90 degrees is (0, 1, 0); added to Right's (2, 0, 0) it gives
  // (2, 1, 0). The rotation is floating point, hence the tolerance.
  EXPECT_NEAR(spoke.x, 2, 1e-5);
  EXPECT_NEAR(spoke.y, 1, 1e-5);  // turned with its parent
  // The path leads to a child that only the template supplies, below an inactive object, so
  // references must be resolved after templates are expanded and must not skip inactive objects.
  EXPECT_EQ(world_.findPath("Reader")->getComponent<Holder>()->target.get(), right->find("Spoke"));
  // Made from a template that is made from another: the nearer one's keys win.
  EXPECT_EQ(spare->tag(), "Wheel");
  EXPECT_EQ(spare->position(), (Vec3{0, 5, 0}));
  // A single number in the file sets all three axes.
  EXPECT_EQ(spare->localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(spare->getComponent<Holder>()->count, 4);
  EXPECT_NE(spare->find("Spoke"), nullptr);
}

TEST(Registry, AClassNameGivenTwiceIsRefusedAndTheFirstClassStays) {
  ComponentRegistry r;
  registerTestComponents(r);
  EXPECT_THROW(r.add<Only>("Holder"), std::logic_error);
  ASSERT_NE(r.find("Holder"), nullptr);
  // The count field tells that the entry is still the Holder registered first, not just that some
  // entry has the name.
  EXPECT_NE(r.find("Holder")->field("count"), nullptr);
}

TEST_F(SceneLoading, ASceneNotInTheBuildLogsAnErrorAndTheSceneStays) {
  world_.loadScene("SampleScene");
  world_.loadScene(7);
  // Gives a load that had been queued in spite of its error the chance to happen, so the checks
  // below would catch it.
  world_.runFrame(1.0f / 60);
  EXPECT_EQ(world_.activeSceneName(), "A");
  // Fatal, because the next lines index both entries.
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[0].find("\"SampleScene\" is not in build \"two\""), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[1].find("build index 7"), std::string::npos) << errors_[1];
  EXPECT_NE(world_.findObject("GameManager"), nullptr);
}

TEST_F(SceneLoading, ABrokenSceneIsRefusedBeforeTheCurrentOneIsTouched) {
  write("scenes/b.json", R"({"scene": "B", "objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  world_.loadScene("B");
  EXPECT_EQ(world_.activeSceneName(), "A");
  EXPECT_NE(world_.findObject("GameManager"), nullptr);
  // Exactly one entry, whose text leads to the fault by file, object and component.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("scenes/b.json: object \"X\", component \"Nope\": unknown component class"),
            std::string::npos)
      << errors_[0];
}

// A scene is built beside the running one before it is checked in full, so a fault
// found only once its objects exist must take all of them down again, leaving the
// running scene as it was: inside a frame (a handler's load) as well as outside.
TEST_F(SceneLoading, ASceneRefusedLateLeavesTheRunningSceneWhole) {
  struct LateFault {
    const char* what;
    const char* scene;
  };
  // Each text is well-formed JSON with its fault at a different depth: a path that can be judged
  // only against the built objects, a component that needs another object, a clash between two
  // objects, and a bad field in a template whose user is itself correct.
  const LateFault faults[] = {
      {"dangling reference in the last object",
       R"({"scene": "B", "objects": [{"name": "OnlyInB", "children": [{"name": "Kid"}]},
          {"name": "Last", "components": [{"type": "Holder", "target": "OnlyInB/Nobody"}]}]})"},
      {"looked-up object missing",
       R"({"scene": "B", "objects": [{"name": "OnlyInB"}, {"name": "N", "components": [{"type": "Needy"}]}]})"},
      {"a scene's only component twice",
       R"({"scene": "B", "objects": [{"name": "P", "components": [{"type": "Only"}]},
          {"name": "Q", "components": [{"type": "Only"}]}]})"},
      {"a broken template",
       R"({"scene": "B", "objects": [{"name": "OnlyInB", "components": [{"type": "Holder", "prefab": "T"}]}],
          "templates": {"T": {"name": "T", "components": [{"type": "Holder", "count": "many"}]}}})"},
  };
  // Paths in world order with the inactive ones marked, so an object added, lost, moved or
  // switched on or off changes the result.
  auto snapshot = [this] {
    std::vector<std::string> paths;
    for (GameObject* o : world_.allObjects()) paths.push_back(o->path() + (o->activeSelf() ? "" : " (inactive)"));
    return paths;
  };
  // The same world goes through all the rounds, so anything a refused load leaves behind would
  // also be carried into the next.
  for (const auto& fault : faults)
    for (bool inFrame : {false, true}) {
      SCOPED_TRACE(std::string(fault.what) + (inFrame ? ", in a frame" : ""));
      write("scenes/b.json", fault.scene);
      errors_.clear();
      // Both measures are taken before Caller is created and compared after it is destroyed, so
      // the test's own object does not count.
      std::vector<std::string> before = snapshot();
      std::size_t count = world_.objectCount();
      if (inFrame) {
        struct Caller : Component {
          bool done = false;
          void onUpdate() override {
            // The flag limits it to one request: the load is refused, so Caller stays in the world
            // and would ask again at its next update.
            if (!done) world().loadScene("B");
            done = true;
          }
        };
        GameObject* caller = world_.createObject("Caller");
        caller->addComponent<Caller>();
        world_.runFrame(1.0f / 60);
        // A refused load removes nothing from A, so Caller has to be taken out by hand before the
        // comparison.
        world_.destroyNow(caller);
      } else {
        world_.loadScene("B");
      }
      EXPECT_EQ(world_.activeSceneName(), "A");
      ASSERT_EQ(errors_.size(), 1u) << ::testing::PrintToString(errors_);
      EXPECT_NE(errors_[0].find("cannot load scene \"B\""), std::string::npos) << errors_[0];
      EXPECT_EQ(snapshot(), before);
      EXPECT_EQ(world_.objectCount(), count);
      auto* h = world_.findObject("GameManager")->getComponent<Holder>();
      EXPECT_TRUE(h->isActiveAndEnabled());
      ASSERT_TRUE(h->target);
      EXPECT_EQ(h->target->path(), "Thing/Child");
      // Spawning shows that A's templates are still in use and that the refused scene's templates
      // did not replace them.
      GameObject* bullet = world_.spawn(h->prefab, {0, 0, 0});
      ASSERT_NE(bullet, nullptr);
      EXPECT_EQ(bullet->getComponent<Holder>()->target.get(), bullet->find("Tip"));
      world_.destroyNow(bullet);
      world_.runFrame(1.0f / 60);
    }
  // After all the refusals a correct file must still load, so a fault does not stick to the
  // scene's name.
  write("scenes/b.json", R"({"scene": "B", "objects": [{"name": "OnlyInB"}]})");
  EXPECT_TRUE(world_.loadSceneNow("B"));
  EXPECT_NE(world_.findObject("OnlyInB"), nullptr);
  EXPECT_EQ(world_.findObject("GameManager"), nullptr);
}

// While the scene being left goes, the next one is already built: the leaving scene's
// last callbacks must not meet it. Paths in the next scene reach the kept objects first,
// as a look-up does once the load is done.
TEST_F(SceneLoading, TheSceneBeingLeftDoesNotSeeTheNextAndKeptObjectsAreFoundFirst) {
  struct Watcher : Component {
    int* seen;
    void onDestroy() override {
      *seen = (world().findPath("OnlyInB") ? 1 : 0) + (world().findObject("OnlyInB") ? 1 : 0) +
              static_cast<int>(world().findObjectsWithTag("InB").size());
    }
  };
  // Starts at -1 so that a callback that never ran is not mistaken for one that found nothing,
  // which gives 0.
  int seen = -1;
  world_.createObject("Watch")->addComponent<Watcher>()->seen = &seen;
  GameObject* music = world_.createObject("Music");
  world_.createObject("Note", music);
  world_.keepAcrossLoads(music);
  // This scene has its own Music/Note, the same path as the kept pair, so the reference has two
  // possible targets.
  write("scenes/b.json", R"({"scene": "B", "objects": [
      {"name": "OnlyInB", "tag": "InB", "components": [{"type": "Holder", "target": "Music/Note"}]},
      {"name": "Music", "children": [{"name": "Note"}]}]})");
  ASSERT_TRUE(world_.loadSceneNow("B"));
  EXPECT_EQ(seen, 0);
  auto* h = world_.findObject("OnlyInB")->getComponent<Holder>();
  ASSERT_TRUE(h->target);
  // Compared by pointer, because both objects have the same path and only identity tells the kept
  // one from the new one.
  EXPECT_EQ(h->target->parent(), music);
  EXPECT_EQ(h->target.get(), world_.findPath("Music/Note"));
}

TEST_F(SceneLoading, StartRunsBeforeTheFirstFrameOfTheNewScene) {
  world_.loadScene("A");
  // Fetched after the load, since loading A again replaces the Holder made in SetUp.
  auto* h = world_.findObject("GameManager")->getComponent<Holder>();
  EXPECT_FALSE(h->started);
  world_.runFrame(1.0f / 60);
  EXPECT_TRUE(h->started);
}

// Counts what the world asks of its store.
struct ScheduleProbeStore final : SettingsStore {
  // Reads, changes and snapshots pass through to this store, so the world sees working settings;
  // saves, looks and ticks stop at the counters.
  MemoryStore values;
  int saves = 0;
  int looks = 0;
  double tickedSeconds = 0;
  int getInt(std::string_view key) override { return values.getInt(key); }
  bool hasKey(std::string_view key) override { return values.hasKey(key); }
  bool change(const StoreChange& c) override { return values.change(c); }
  void save() override { ++saves; }
  void lookForChanges() override { ++looks; }
  void tick(float seconds) override { tickedSeconds += seconds; }
  std::map<std::string, int> snapshot() override { return values.snapshot(); }
};

// A scene read again comes from what the loader kept of the file only while the file
// holds the same text, and is made afresh each time: nothing of the last run stays.
TEST_F(SceneLoading, AReloadMakesTheSceneAfreshFromTheFileAsItIsNow) {
  auto* h = world_.findObject("GameManager")->getComponent<Holder>();
  // Two traces of a run, a changed field and a spawned object, neither of which may come back with
  // the reload.
  h->count = 99;
  world_.spawn(h->prefab, {5, 0, 0});
  ASSERT_TRUE(world_.loadSceneNow("A"));
  h = world_.findObject("GameManager")->getComponent<Holder>();
  EXPECT_EQ(h->count, 3);
  EXPECT_EQ(world_.findObject("Bullet"), nullptr);
  GameObject* spawned = world_.spawn(h->prefab, {1, 0, 0});
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->getComponent<Holder>()->target.get(), spawned->find("Tip"));

  // The same length, other bytes: still a new reading.
  write("scenes/b.json", R"({"scene": "B", "objects": [{"name": "OnlyInC"}]})");
  ASSERT_TRUE(world_.loadSceneNow("B"));
  EXPECT_NE(world_.findObject("OnlyInC"), nullptr);
  EXPECT_EQ(world_.findObject("OnlyInB"), nullptr);
  write("scenes/b.json", R"({"scene": "B", "objects": [{"name": "OnlyInB"}, {"name": "Extra"}]})");
  ASSERT_TRUE(world_.loadSceneNow("B"));
  EXPECT_NE(world_.findObject("OnlyInB"), nullptr);
  EXPECT_NE(world_.findObject("Extra"), nullptr);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SceneLoading, AFaultyFileIsRefusedAtEveryLoad) {
  struct Case {
    const char* why;
    const char* text;
  };
  // An unknown key at the top of the file, an unknown key in an object, and text where a component
  // wants a number.
  const Case cases[] = {
      {"an outline fault", R"({"scene": "B", "objects": [{"name": "OnlyInB"}], "extra": 1})"},
      {"a fault in an object", R"({"scene": "B", "objects": [{"name": "OnlyInB", "colour": 1}]})"},
      {"a fault in a component",
       R"({"scene": "B", "objects": [{"name": "OnlyInB", "components": [{"type": "Holder", "count": "x"}]}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    write("scenes/b.json", c.text);
    // The second attempt meets unchanged text, so it would catch a loader that kept a faulty file
    // from the first reading and then accepted it.
    for (int attempt = 0; attempt < 2; ++attempt) {
      errors_.clear();
      EXPECT_FALSE(world_.loadSceneNow("B"));
      EXPECT_EQ(errors_.size(), 1u);
      EXPECT_EQ(world_.activeSceneName(), "A");
      EXPECT_EQ(world_.findObject("OnlyInB"), nullptr);
    }
  }
}

// A scene load saves the store and asks it for another window's progress; its ticks run
// on real time, so a game frozen at time scale 0 (every start menu, every game over)
// still gets its writes saved.
TEST_F(SceneLoading, TheStoreIsSavedAtASceneLoadAndItsTimerRunsWhileTimeIsFrozen) {
  static ScheduleProbeStore store;  // outlives the fixture's world
  world_.setStore(&store);
  world_.time().setTimeScale(0);
  for (int i = 0; i < 60; ++i) world_.runFrame(1.0f / 60);
  // 60 frames of 1/60 s make one second of ticks although game time stands still; the tolerance
  // covers the rounding of the sum.
  EXPECT_NEAR(store.tickedSeconds, 1.0, 1e-4);
  // Frames alone neither save nor look, so the counts of 1 below come from the scene load.
  EXPECT_EQ(store.saves, 0);
  EXPECT_EQ(store.looks, 0);
  world_.loadScene("B");
  world_.runFrame(1.0f / 60);
  ASSERT_NE(world_.findObject("OnlyInB"), nullptr);
  EXPECT_EQ(store.saves, 1);
  EXPECT_EQ(store.looks, 1);
}

}  // namespace
}  // namespace engine::test
