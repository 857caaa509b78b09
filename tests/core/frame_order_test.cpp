#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "tests/core/probe.h"

namespace engine::test {
namespace {

// Records the order of a frame's steps through a physics-like system and a routine.
class StepRecorder : public WorldSystem {
 public:
  explicit StepRecorder(std::vector<std::string>* out) : out_(out) {}
  void afterInput(World&) override { out_->push_back("input"); }
  void physicsStep(World&, float) override { out_->push_back("physics"); }
  GameObject* pick(World& w, Vec2 p) override {
    out_->push_back("pick");
    return w.findObject("P");
  }
  void draw(World&) override { out_->push_back("draw"); }
  std::vector<std::string>* out_;
};

class RoutineProbe : public Probe {
 public:
  using Probe::Probe;
  void onStart() override {
    Probe::onStart();
    startRoutine(run());
  }
  Routine run() {
    for (;;) {
      co_await NextFrame{};
      record("routine");
    }
  }
};

TEST(FrameOrder, StepsRunInTheDocumentedOrder) {
  std::vector<std::string> log;  // outlives the world, which reports into it
  World world;
  world.addSystem(std::make_unique<StepRecorder>(&log));
  world.createObject("Cam")->addComponent<Camera>();
  world.createObject("P")->addComponent<RoutineProbe>(&log);
  EXPECT_EQ(log, (std::vector<std::string>{"P.create", "P.enable"}));
  log.clear();

  world.input().queue({InputEvent::Kind::PointerDown, {360, 640}, {}});
  world.runFrame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"input", "P.start", "P.fixed", "physics", "pick", "P.press",
                                           "P.update", "P.late", "draw"}));
  log.clear();
  world.runFrame(0.02f, false);  // headless: no draw
  EXPECT_EQ(log, (std::vector<std::string>{"input", "P.fixed", "physics", "P.update", "P.routine", "P.late"}));
}

TEST(FrameOrder, FixedStepsFollowScaledTime) {
  std::vector<std::string> log;  // outlives the world, which reports into it
  World world;
  world.createObject("P")->addComponent<Probe>(&log);
  auto fixedCount = [&] { return std::count(log.begin(), log.end(), "P.fixed"); };
  for (int i = 0; i < 60; ++i) world.runFrame(1.0f / 60);
  EXPECT_EQ(fixedCount(), 50);  // one second of 0.02 s steps
  log.clear();
  world.time().setTimeScale(0);
  for (int i = 0; i < 60; ++i) world.runFrame(1.0f / 60);
  EXPECT_EQ(fixedCount(), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "P.update"), 60);  // per-frame steps go on
  world.time().setTimeScale(2);
  log.clear();
  for (int i = 0; i < 30; ++i) world.runFrame(1.0f / 60);
  EXPECT_EQ(fixedCount(), 50);
  EXPECT_NEAR(world.time().time(), 2.0f, 1e-4);
}

TEST(FrameOrder, ComponentsAddedDuringAFrameStartNextFrame) {
  std::vector<std::string> log;  // outlives the world, which reports into it
  World world;
  struct Spawner : Probe {
    using Probe::Probe;
    void onUpdate() override {
      if (!done) world().createObject("Child")->addComponent<Probe>(out_);
      done = true;
    }
    bool done = false;
  };
  world.createObject("S")->addComponent<Spawner>(&log);
  world.runFrame(0.01f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Child.update"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Child.create"), 1);
  world.runFrame(0.01f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Child.start"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Child.update"), 1);
}

// No step of any kind reaches a component before its onStart, whenever in the frame it
// came to life: spawned in a fixed step, spawned in onUpdate, or shown in onUpdate.
TEST(FrameOrder, NoStepRunsBeforeStart) {
  std::vector<std::string> log;  // outlives the world, which reports into it
  World world;
  GameObject* hidden = world.createObject("Shown");
  hidden->addComponent<Probe>(&log);
  hidden->setActive(false);
  struct Spawner : Component {
    std::vector<std::string>* out;
    GameObject* show;
    bool fixedDone = false, updateDone = false;
    void onFixedUpdate() override {
      if (!fixedDone) world().createObject("FromFixed")->addComponent<Probe>(out);
      fixedDone = true;
    }
    void onUpdate() override {
      if (updateDone) return;
      world().createObject("FromUpdate")->addComponent<Probe>(out);
      show->setActive(true);
      updateDone = true;
    }
  };
  auto* s = world.createObject("S")->addComponent<Spawner>();
  s->out = &log;
  s->show = hidden;
  world.runFrame(0.05f);  // two fixed steps: the first spawns
  auto seen = [&](const std::string& entry) {
    return std::count(log.begin(), log.end(), entry) > 0;
  };
  for (std::string n : {"FromFixed", "FromUpdate", "Shown"}) {
    EXPECT_FALSE(seen(n + ".fixed")) << n;
    EXPECT_FALSE(seen(n + ".update")) << n;
    EXPECT_FALSE(seen(n + ".late")) << n;
  }
  world.runFrame(0.02f);
  for (std::string n : {"FromFixed", "FromUpdate", "Shown"}) {
    auto at = [&](const std::string& what) {
      return std::find(log.begin(), log.end(), n + "." + what) - log.begin();
    };
    ASSERT_TRUE(seen(n + ".start")) << n;
    EXPECT_LT(at("start"), at("fixed")) << n;
    EXPECT_LT(at("fixed"), at("update")) << n;
    EXPECT_LT(at("update"), at("late")) << n;
  }
}

TEST(FrameOrder, InactiveObjectsGetNoSteps) {
  std::vector<std::string> log;  // outlives the world, which reports into it
  World world;
  GameObject* parent = world.createObject("Parent");
  world.createObject("Kid", parent)->addComponent<Probe>(&log);
  parent->setActive(false);
  EXPECT_EQ(log.back(), "Kid.disable");
  log.clear();
  world.runFrame(0.02f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world.findObject("Kid"), nullptr);
  parent->setActive(true);
  world.runFrame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"Kid.enable", "Kid.start", "Kid.fixed", "Kid.update", "Kid.late"}));
}

// The frame calls a hook only where a class has it: one inherited from a base class, one
// of a component of a type the world cannot see, and the order among them, all hold.
TEST(FrameOrder, HooksRunWhereverTheClassGotThem) {
  std::vector<std::string> log;  // outlives the world, which reports into it
  World world;
  struct Quiet : Component {
    void onStart() override { started = true; }
    bool started = false;
  };
  struct Inherits : Probe {
    using Probe::Probe;
  };
  struct OnlyLate : Component {
    std::vector<std::string>* out;
    void onLateUpdate() override { out->push_back("L.late"); }
  };
  auto* quiet = world.createObject("Q")->addComponent<Quiet>();
  world.createObject("I")->addComponent<Inherits>(&log);
  GameObject* unseen = world.createObject("U");
  Component* u = unseen->addComponentDeferred(std::make_unique<Probe>(&log));
  world.createBatch({u});
  world.createObject("L")->addComponent<OnlyLate>()->out = &log;
  log.clear();
  world.runFrame(0.02f, false);
  EXPECT_TRUE(quiet->started);
  EXPECT_EQ(log, (std::vector<std::string>{"I.start", "U.start", "I.fixed", "U.fixed", "I.update",
                                           "U.update", "I.late", "U.late", "L.late"}));
}

// Which contact callbacks a class overrides is known from its type, as the frame hooks
// are, and an object knows whether any of its components has them.
TEST(FrameOrder, ContactHooksAreKnownFromTheClass) {
  struct Hears2D : Component {
    void onTriggerExit2D(const Contact2D&) override {}
  };
  struct Hears3D : Component {
    void onCollisionEnter(const Contact3D&) override {}
  };
  struct Deaf : Component {
    void onUpdate() override {}
  };
  struct HearsByInheritance : Hears2D {};
  EXPECT_EQ(hooksOf<Hears2D>(), kHookContacts2D);
  EXPECT_EQ(hooksOf<Hears3D>(), kHookContacts3D);
  EXPECT_EQ(hooksOf<Deaf>(), kHookUpdate);
  EXPECT_EQ(hooksOf<HearsByInheritance>(), kHookContacts2D);
  World world;
  GameObject* o = world.createObject("O");
  o->addComponent<Deaf>();
  EXPECT_FALSE(o->anyComponentHas(kHookContacts2D | kHookContacts3D));
  o->addComponent<HearsByInheritance>();
  EXPECT_TRUE(o->anyComponentHas(kHookContacts2D));
  EXPECT_FALSE(o->anyComponentHas(kHookContacts3D));
  // Made some other way, a component may hear anything.
  GameObject* unseen = world.createObject("U");
  unseen->addComponentDeferred(std::unique_ptr<Component>(new Deaf));
  EXPECT_TRUE(unseen->anyComponentHas(kHookContacts3D));
}

// Timed by phase, a frame's time goes to the phase that spent it: a long update is the
// update's, a long fixed step the fixed update's; off, nothing is timed.
TEST(FrameOrder, PhasesTellWhereAFramesTimeWent) {
  using namespace std::chrono_literals;
  struct Slow : Component {
    bool inUpdate = true;
    void onUpdate() override {
      if (inUpdate) std::this_thread::sleep_for(50ms);
    }
    void onFixedUpdate() override {
      if (!inUpdate) std::this_thread::sleep_for(50ms);
    }
  };
  World world;
  auto* slow = world.createObject("S")->addComponent<Slow>();
  world.runFrame(0.02f, false);
  for (double s : world.phases().all()) EXPECT_EQ(s, 0);
  world.phases().setEnabled(true);
  for (FramePhase busy : {FramePhase::Update, FramePhase::FixedUpdate}) {
    SCOPED_TRACE(FramePhases::name(busy));
    slow->inUpdate = busy == FramePhase::Update;
    world.runFrame(0.02f, false);
    EXPECT_GE(world.phases().seconds(busy), 0.05);
    for (std::size_t i = 0; i < FramePhases::kCount; ++i)
      if (static_cast<FramePhase>(i) != busy) {
        EXPECT_LT(world.phases().all()[i], world.phases().seconds(busy));
      }
  }
}

}  // namespace
}  // namespace engine::test
