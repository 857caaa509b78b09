#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
  for (int i = 0; i < 20; ++i) once->startRoutine(once->run(0.01f + 0.1f * (i % 5)));  // the shortest end on the first frame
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

// Routines whose waits run out in the same frame resume in the order they started, also
// when a later one took the place of one stopped before it.
TEST(Routines, DueTogetherResumeInStartOrder) {
  World world;
  std::vector<std::string> resumed;
  struct Named : Component {
    std::vector<std::string>* out = nullptr;
    Routine run(std::string name, float wait) {
      co_await WaitSeconds{wait};
      out->push_back(name);
    }
  };
  std::vector<Named*> c;
  for (int i = 0; i < 3; ++i) {
    c.push_back(world.createObject("N" + std::to_string(i))->addComponent<Named>());
    c.back()->out = &resumed;
  }
  c[0]->startRoutine(c[0]->run("first", 1.0f));
  c[1]->startRoutine(c[1]->run("second", 1.0f));
  c[0]->stopAllRoutines();
  c[2]->startRoutine(c[2]->run("third", 1.0f));
  c[0]->startRoutine(c[0]->run("fourth", 1.0f));
  c[1]->startRoutine(c[1]->run("fifth", 1.0f));
  runSeconds(world, 1.1f);
  EXPECT_EQ(resumed, (std::vector<std::string>{"second", "third", "fourth", "fifth"}));
}

// A wait of 0 s or less would resume every frame, even at time scale 0: it is clamped to
// the shortest interval, with one error line per component, however many waits follow.
TEST(Routines, AWaitOfZeroOrLessIsClampedWithOneErrorLine) {
  struct Chain : Component {  // the spawner pattern: each run starts the next
    float WaitTime = 0;
    int spawned = 0;
    void onStart() override { startRoutine(SpawnStart()); }
    Routine SpawnStart() {
      co_await WaitSeconds{WaitTime, "Chain.WaitTime"};
      ++spawned;
      startRoutine(SpawnStart());
    }
  };
  for (float bad : {0.0f, -2.0f, std::nanf("")}) {
    World world;
    std::vector<std::string> errors;
    world.log().addSink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    auto* loop = world.createObject("Loop")->addComponent<Ticker>();
    loop->wait = bad;
    auto* chain = world.createObject("Spawner")->addComponent<Chain>();
    chain->WaitTime = bad;
    runSeconds(world, 1.0f);
    const int steps = static_cast<int>(1.0f / kMinInterval);
    EXPECT_NEAR(static_cast<int>(loop->fired.size()), steps, 1) << bad;
    EXPECT_NEAR(chain->spawned, steps, 1) << bad;
    std::string shown = std::isnan(bad) ? "nan" : bad == 0 ? "0" : "-2";
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "timed wait on \"Loop\": " + shown +
                              " s would repeat every frame; taking 0.1 s (an interval must be positive)",
                          "Chain.WaitTime on \"Spawner\": " + shown +
                              " s would repeat every frame; taking 0.1 s (an interval must be positive)"}));
    world.time().setTimeScale(0);
    std::size_t looped = loop->fired.size();
    int spawned = chain->spawned;
    runSeconds(world, 2);
    EXPECT_EQ(loop->fired.size(), looped) << "a clamped wait ran at time scale 0";
    EXPECT_EQ(chain->spawned, spawned);
  }
}

// Spawners that count time themselves take their interval through the same clamp.
TEST(Routines, PositiveIntervalsPassUnchanged) {
  World world;
  int errors = 0;
  world.log().addSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  auto* c = world.createObject("S")->addComponent<Ticker>();
  EXPECT_EQ(positiveInterval(0.25f, c, "Spawner.interval"), 0.25f);
  EXPECT_EQ(positiveInterval(1e-6f, c, "Spawner.interval"), 1e-6f);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(positiveInterval(0, c, "Spawner.interval"), kMinInterval);
  EXPECT_EQ(positiveInterval(0, nullptr), kMinInterval);  // no owner: nobody to name, no line
  EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace engine::test
