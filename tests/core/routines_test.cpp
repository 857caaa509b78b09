#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace engine::test {
namespace {

class Ticker : public Component {
 public:
  std::vector<float> fired;  // scaled times at which each step ran
  float wait = 1.0f;
  void onStart() override { startRoutine(tick()); }
  Routine tick() {
    for (;;) {
      co_await WaitSeconds{wait};
      fired.push_back(world().time().time());
    }
  }
};

void runSeconds(World& w, float seconds) {
  int frames = static_cast<int>(seconds * 60 + 0.5f);
  for (int i = 0; i < frames; ++i) w.runFrame(1.0f / 60);
}

TEST(Routines, WaitScaledSecondsAndFreezeAtTimeScaleZero) {
  World world;
  auto* t = world.createObject("T")->addComponent<Ticker>();
  runSeconds(world, 3.01f);
  ASSERT_EQ(t->fired.size(), 3u);
  EXPECT_NEAR(t->fired[0], 1.0f + 1.0f / 60, 1e-3);  // the wait counts from the frame it began
  world.time().setTimeScale(0);
  runSeconds(world, 10);
  EXPECT_EQ(t->fired.size(), 3u);
  world.time().setTimeScale(1);
  runSeconds(world, 1.0f);
  EXPECT_EQ(t->fired.size(), 4u);
}

TEST(Routines, StopWithTheirComponent) {
  World world;
  GameObject* o = world.createObject("T");
  auto* t = o->addComponent<Ticker>();
  runSeconds(world, 1.1f);
  EXPECT_EQ(t->fired.size(), 1u);
  t->setEnabled(false);
  runSeconds(world, 3);
  EXPECT_EQ(t->fired.size(), 1u);
  // Destroying the object while a routine waits must not touch the freed component.
  t->setEnabled(true);
  t->startRoutine(t->tick());
  world.destroy(o);
  runSeconds(world, 3);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Routines, ARoutineMayDestroyItsOwnObject) {
  World world;
  struct SelfDestruct : Component {
    void onStart() override { startRoutine(run()); }
    Routine run() {
      co_await WaitSeconds{0.5f};
      world().destroyNow(&gameObject());
      co_await WaitSeconds{0.5f};
      ADD_FAILURE() << "a routine ran on after its component was destroyed";
    }
  };
  world.createObject("S")->addComponent<SelfDestruct>();
  runSeconds(world, 2);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Routines, RunSynchronouslyToTheFirstWait) {
  World world;
  struct Immediate : Component {
    int steps = 0;
    Routine run() {
      ++steps;
      co_await WaitSeconds{1};
      ++steps;
    }
  };
  auto* c = world.createObject("I")->addComponent<Immediate>();
  c->startRoutine(c->run());
  EXPECT_EQ(c->steps, 1);
  runSeconds(world, 1.1f);
  EXPECT_EQ(c->steps, 2);
}

// Routines of many components finish, stop and start in every order: each component
// keeps exactly its own, whatever the world did with the others meanwhile.
TEST(Routines, EachComponentStopsOnlyItsOwnAmongMany) {
  World world;
  std::vector<Ticker*> t;
  for (int i = 0; i < 6; ++i) {
    t.push_back(world.createObject("T" + std::to_string(i))->addComponent<Ticker>());
    t.back()->wait = 0.5f + 0.25f * i;
  }
  struct Once : Component {
    int done = 0;
    Routine run(float s) {
      co_await WaitSeconds{s};
      ++done;
    }
  };
  auto* once = world.createObject("Once")->addComponent<Once>();
  for (int i = 0; i < 20; ++i) once->startRoutine(once->run(0.1f * (i % 5)));
  runSeconds(world, 0.05f);
  t[1]->stopAllRoutines();  // before the finished ones are squeezed out...
  runSeconds(world, 0.6f);
  t[3]->stopAllRoutines();  // ...and after
  t[1]->startRoutine(t[1]->tick());
  runSeconds(world, 2.0f);
  EXPECT_EQ(once->done, 20);
  std::vector<std::size_t> expected = {5, 2, 2, 0, 1, 1};  // fired in 2.65 s
  for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i]->fired.size(), expected[i]) << i;
  // A component destroyed with its waiting routine leaves the others' bookkeeping whole.
  world.destroy(&t[4]->gameObject());
  runSeconds(world, 2.0f);
  EXPECT_EQ(t[5]->fired.size(), 2u);
  EXPECT_EQ(t[0]->fired.size(), 9u);
}

}  // namespace
}  // namespace engine::test
