// Callbacks that change the scene while the engine walks it: destruction asked for again
// from inside a destruction, trees changed from activation callbacks, routines that start
// routines which remove their caller. Memory faults here show under the sanitizer build.
#include <gtest/gtest.h>

#include "platform/core/refs.h"
#include "platform/core/world.h"
#include "tests/core/probe.h"

namespace engine::test {
namespace {

// One instance is shared by all Rebels of a test, so it totals callbacks across objects.
struct Counts {
  int disables = 0, destroys = 0;
};

// Asks for its own object's (or its parent's) destruction from its teardown callbacks.
struct Rebel : Component {
  // The first part names what is destroyed, Now or Later picks destroyNow() or destroy(), and the
  // ending names the callback that asks.
  enum class Ask { ParentNowOnDestroy, SelfNowOnDestroy, SelfLaterOnDestroy, SelfNowOnDisable };
  Ask ask = Ask::SelfNowOnDestroy;
  Counts* counts = nullptr;
  void onDisable() override {
    ++counts->disables;
    // When the object is only being hidden, this turns the deactivation into a destruction halfway
    // through; when it is already being destroyed, it is a repeated request.
    if (ask == Ask::SelfNowOnDisable) world().destroyNow(&gameObject());
  }
  void onDestroy() override {
    ++counts->destroys;
    if (ask == Ask::ParentNowOnDestroy && gameObject().parent())
      world().destroyNow(gameObject().parent());
    if (ask == Ask::SelfNowOnDestroy) world().destroyNow(&gameObject());
    if (ask == Ask::SelfLaterOnDestroy) world().destroy(&gameObject());
  }
};

struct RebelCase {
  const char* name;
  Rebel::Ask ask;
  bool endOfFrame;  // destroy() rather than destroyNow()
  bool deactivate;  // hide the object first (onDisable then asks)
};

class DestructionAskedAgain : public ::testing::TestWithParam<RebelCase> {};

TEST_P(DestructionAskedAgain, RunsOnceAndFreesEverything) {
  const RebelCase& p = GetParam();
  // Declared before the World so that it outlives it: callbacks run during world teardown still
  // write through the pointer.
  Counts counts;
  World w;
  struct Trigger : Component {
    GameObject* target = nullptr;
    const RebelCase* p = nullptr;
    // Acts from onUpdate, so the destruction starts while the world is inside a frame.
    void onUpdate() override {
      if (!target) return;
      // Hiding the parent runs the kids' onDisable, which may destroy the kids; the parent is then
      // destroyed below unless it is already gone.
      if (p->deactivate) target->setActive(false);
      if (!target->destroyed()) {
        if (p->endOfFrame)
          world().destroy(target);
        else
          world().destroyNow(target);
      }
      // Cleared so that the second frame does not touch an object that may have been freed.
      target = nullptr;
    }
  };
  GameObject* parent = w.createObject("Parent");
  for (int i = 0; i < 3; ++i) {
    auto* r = w.createObject("Kid" + std::to_string(i), parent)->addComponent<Rebel>();
    r->ask = p.ask;
    r->counts = &counts;
    // If the first Rebel destroys the object, the walk over its components still has this one to
    // reach, and it must get each callback once.
    auto* r2 = r->gameObject().addComponent<Rebel>();  // a second receiver on the same object
    r2->ask = p.ask;
    r2->counts = &counts;
  }
  // The reference turns false once the object is destroyed, while the raw parent pointer must not
  // be read after the frames.
  ObjectRef parentRef(parent);
  auto* trigger = w.createObject("Trigger")->addComponent<Trigger>();
  trigger->target = parent;
  trigger->p = &p;
  w.runFrame(1.0f / 60);
  w.runFrame(1.0f / 60);
  EXPECT_FALSE(parentRef);
  EXPECT_EQ(w.objectCount(), 1u) << "only the trigger is left";
  // Three kids with two Rebels each make 6; a repeated teardown would give more, a skipped
  // component fewer.
  EXPECT_EQ(counts.destroys, 6) << "every component is destroyed exactly once";
  EXPECT_EQ(counts.disables, 6);
  // The freed slots are handed out once each.
  GameObject* a = w.createObject("A");
  GameObject* b = w.createObject("B");
  EXPECT_NE(a, b);
  // A slot released twice would be handed to both new objects, which would then share an index.
  EXPECT_NE(a->handle().index, b->handle().index);
}

// In the hidden case, hiding the parent makes each kid destroy itself, then Trigger destroys the
// parent that is left. The names become test name suffixes, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, DestructionAskedAgain,
    ::testing::Values(
        RebelCase{"ChildDestroysParentNow", Rebel::Ask::ParentNowOnDestroy, false, false},
        RebelCase{"ChildDestroysParentNowAtEndOfFrame", Rebel::Ask::ParentNowOnDestroy, true,
                  false},
        RebelCase{"SelfNowFromOnDestroy", Rebel::Ask::SelfNowOnDestroy, false, false},
        RebelCase{"SelfLaterFromOnDestroy", Rebel::Ask::SelfLaterOnDestroy, true, false},
        RebelCase{"SelfNowFromOnDisableWhenHidden", Rebel::Ask::SelfNowOnDisable, false, true},
        RebelCase{"SelfNowFromOnDisableWhenDestroyed", Rebel::Ask::SelfNowOnDisable, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Destroy, OutsideAFrameACallbackDestroyingItsObjectIsSafe) {
  Counts counts;
  World w;
  GameObject* o = w.createObject("O");
  // Two receivers are needed: the first destroys the object, and setActive must still get past the
  // second.
  for (int i = 0; i < 2; ++i) {
    auto* r = o->addComponent<Rebel>();
    r->ask = Rebel::Ask::SelfNowOnDisable;
    r->counts = &counts;
  }
  o->setActive(false);  // no frame running: memory must outlive the walk over the components
  EXPECT_EQ(w.objectCount(), 0u);
  EXPECT_EQ(counts.destroys, 2);
}

TEST(Objects, ActivationCallbacksMayChangeTheTree) {
  std::vector<std::string> log;
  World w;
  // Showing an object adds siblings and components; hiding one destroys its siblings.
  struct Grower : Component {
    bool grow = true;
    void onEnable() override {
      if (!grow) return;
      // Cleared before anything is added, so a later onEnable adds nothing more and the expected
      // count holds.
      grow = false;
      // Sixteen siblings per Grower lengthen the parent's child list, and the Probes the component
      // list, while activation is under way, so a walk holding iterators into either would break.
      for (int i = 0; i < 16; ++i) world().createObject("Sprout", gameObject().parent());
      for (int i = 0; i < 16; ++i) gameObject().addComponent<Probe>();
    }
  };
  struct Pruner : Component {
    void onDisable() override {
      GameObject* parent = gameObject().parent();
      if (!parent) return;
      // Walks a copy because destroyNow changes the parent's child list; the destroyed() check
      // skips entries already taken down.
      for (GameObject* s : std::vector<GameObject*>(parent->children()))
        if (s != &gameObject() && !s->destroyed()) world().destroyNow(s);
    }
  };
  GameObject* root = w.createObject("Root");
  // Hidden before the Growers are added, so their onEnable waits for the single setActive(true)
  // below and all three grow during that one walk.
  root->setActive(false);
  for (int i = 0; i < 3; ++i) w.createObject("Grower", root)->addComponent<Grower>();
  root->setActive(true);
  // Three Growers and 3 × 16 Sprouts make 51 children.
  EXPECT_EQ(root->children().size(), 3u + 3 * 16);
  for (GameObject* c : root->children())
    for (auto& comp : c->components()) EXPECT_TRUE(comp->isActiveAndEnabled()) << c->name();

  GameObject* other = w.createObject("Other");
  for (int i = 0; i < 4; ++i) w.createObject("Leaf", other)->addComponent<Pruner>();
  struct Hide : Component {
    GameObject* target;
    void onUpdate() override {
      if (target) target->setActive(false);
      target = nullptr;
    }
  };
  w.createObject("Hide")->addComponent<Hide>()->target = other;
  w.runFrame(1.0f / 60);
  EXPECT_EQ(other->children().size(), 1u) << "the first leaf hidden removed the other three";
}

TEST(Routines, ARoutineMayStartOneThatRemovesItsCaller) {
  enum class How { DestroyObject, StopAll, Disable };
  // Each way of removing the caller gets a fresh World, so one case leaves nothing behind for the
  // next.
  for (How how : {How::DestroyObject, How::StopAll, How::Disable}) {
    World w;
    struct Starter : Component {
      How how;
      int outerSteps = 0;
      Routine inner() {
        if (how == How::DestroyObject) world().destroyNow(&gameObject());
        if (how == How::StopAll) stopAllRoutines();
        if (how == How::Disable) setEnabled(false);
        co_await WaitSeconds{1};
        ADD_FAILURE() << "the inner routine ran on";
      }
      Routine outer() {
        co_await WaitSeconds{0.1f};
        std::string local = "still here";  // lives in the outer routine's frame
        startRoutine(inner());
        // Reads a local and writes a member after the inner routine has stopped or destroyed the
        // component, so both the routine's frame and the component must still be in memory here.
        outerSteps += local.size() > 0;
        co_await WaitSeconds{0.1f};
        ADD_FAILURE() << "the outer routine ran on after its component stopped";
      }
      void onStart() override { startRoutine(outer()); }
    };
    GameObject* o = w.createObject("S");
    auto* s = o->addComponent<Starter>();
    s->how = how;
    ObjectRef ref(o);
    // Sixty frames are 1 s of game time, well past the outer routine's two 0.1 s waits, so a
    // wrongly resumed outer routine would reach its failure line.
    for (int i = 0; i < 60; ++i) w.runFrame(1.0f / 60);
    // Once the object is destroyed s must not be read, so this case checks only the reference.
    if (how == How::DestroyObject) {
      EXPECT_FALSE(ref);
    } else {
      EXPECT_EQ(s->outerSteps, 1);  // the caller finished its step before it was dropped
    }
  }
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// A scene of nothing: loading it takes down every object not kept.
struct EmptyLoader : SceneLoader {
  struct Empty : PreparedScene {
    // Creates nothing, so any object counted after the load would be a leftover of the old scene.
    void instantiate(World&) const override {}
  };
  std::unique_ptr<PreparedScene> prepare(const SceneEntry&, std::string&) override {
    return std::make_unique<Empty>();
  }
};

// Takes another root down with it, as a manager might take its spawned pieces.
struct Partner : Component {
  ObjectRef other;
  int* destroys = nullptr;
  void onDestroy() override {
    ++*destroys;
    // An already destroyed partner yields null here, so whichever root goes first, the other is
    // not asked for twice.
    if (GameObject* o = other.get()) world().destroyNow(o);
  }
};

// A destroys B from its onDestroy while the world is itself taking down its roots, B among them; C
// shows that the walk still reaches the roots after them.
TEST(Destroy, ARootTakingAnotherDownDuringASceneLoadOrTeardownIsDestroyedOnce) {
  for (bool teardown : {false, true}) {
    // The counter and the loader sit outside the inner scope because the World uses both and its
    // destructor still runs callbacks.
    int destroys = 0;
    EmptyLoader loader;
    {
      World w;
      w.setBuild(BuildProfile{"b", "B", {{"Next", "next.json"}}, "Next"}, &loader);
      GameObject* a = w.createObject("A");
      GameObject* b = w.createObject("B");
      GameObject* c = w.createObject("C");
      auto* pa = a->addComponent<Partner>();
      pa->other = ObjectRef(b);
      pa->destroys = &destroys;
      b->addComponent<Partner>()->destroys = &destroys;
      c->addComponent<Partner>()->destroys = &destroys;
      if (!teardown) {
        struct Loader : Component {
          // The load is requested in the middle of a frame, and the checks after runFrame expect
          // it to be complete by the end of that same frame.
          void onUpdate() override { world().loadScene("Next"); }
        };
        w.createObject("L")->addComponent<Loader>();
        w.runFrame(1.0f / 60);
        EXPECT_EQ(w.objectCount(), 0u);
        EXPECT_EQ(destroys, 3);
        // Every freed slot is handed out once.
        GameObject* x = w.createObject("X");
        GameObject* y = w.createObject("Y");
        EXPECT_NE(x->handle().index, y->handle().index);
      }
    }
    // For teardown the three calls come from the World's destructor. After a scene load the count
    // must stay at 3, since X and Y carry no Partner.
    EXPECT_EQ(destroys, 3) << (teardown ? "world teardown" : "scene load");
  }
}

}  // namespace
}  // namespace engine::test
