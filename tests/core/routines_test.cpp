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

}  // namespace
}  // namespace engine::test
