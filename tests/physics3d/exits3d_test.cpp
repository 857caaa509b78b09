// 3D contact ends through the real world step: a trigger crossed, a landing lifted off,
// a rest that lasts, and a side taken out of the simulation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics3d/physics3d.h"

namespace engine::test {
namespace {

// Steps a small 3D world at a fixed rate and compares the contact callbacks each object received,
// in order, with an expected list. A trail component writes each callback down as its kind and the
// other object's name. Trails are attached before time advances, so they hold contacts from the
// first step on.
class ContactTrail3D : public Component {
 public:
  std::vector<std::string> events;
  void onCollisionEnter(const Contact3D& c) override { note("collision enter", c); }
  void onCollisionExit(const Contact3D& c) override { note("collision exit", c); }
  void onTriggerEnter(const Contact3D& c) override { note("trigger enter", c); }
  void onTriggerExit(const Contact3D& c) override { note("trigger exit", c); }

 private:
  void note(const std::string& kind, const Contact3D& c) { events.push_back(kind + " " + c.other->name()); }
};

using Events = std::vector<std::string>;

class Exits3DTest : public ::testing::Test {
 protected:
  Exits3DTest() { installPhysics3D(world); }
  void seconds(float s) {
    // Adding 0.5 before the cast rounds to the nearest step: 0.3 s at 0.02 s a step gives 15
    // frames even if the division lands just under 15.
    for (int i = 0; i < static_cast<int>(s / Time::kFixedStep + 0.5f); ++i) world.runFrame(Time::kFixedStep, false);
  }
  GameObject* box(const std::string& name, Vec3 pos, Vec3 scale, bool trigger = false) {
    GameObject* o = world.createObject(name);
    o->setPosition(pos);
    o->setLocalScale(scale);
    o->addComponent<BoxCollider>()->setIsTrigger(trigger);
    return o;
  }
  World world;
};

TEST_F(Exits3DTest, ABallFallingThroughATriggerEntersThenLeaves) {
  GameObject* catcher = box("Catcher", {0, 0, 0}, {4, 1, 4}, true);
  auto* catcherTrail = catcher->addComponent<ContactTrail3D>();
  GameObject* ball = world.createObject("ball");
  ball->setPosition({0, 3, 0});
  ball->addComponent<SphereCollider>()->setRadius(0.5f);
  ball->addComponent<Rigidbody>();
  auto* ballTrail = ball->addComponent<ContactTrail3D>();
  // The ball touches the trigger with its centre at y = 1 and clears it at y = -1, after roughly
  // 0.64 s and 0.9 s of fall, so both events fit.
  seconds(2);
  EXPECT_EQ(catcherTrail->events, (Events{"trigger enter ball", "trigger exit ball"}));
  EXPECT_EQ(ballTrail->events, (Events{"trigger enter Catcher", "trigger exit Catcher"}));
}

TEST_F(Exits3DTest, ALandingEndsWhenTheBodyLeavesNotWhileItRests) {
  GameObject* ground = box("Ground", {0, 0, 0}, {10, 1, 10});
  auto* groundTrail = ground->addComponent<ContactTrail3D>();
  GameObject* tile = box("Tile", {0, 2, 0}, {1, 1, 1});
  auto* rb = tile->addComponent<Rigidbody>();
  auto* tileTrail = tile->addComponent<ContactTrail3D>();
  seconds(4);  // lands, comes to rest and sleeps
  EXPECT_EQ(tileTrail->events, (Events{"collision enter Ground"}));
  rb->setVelocity({0, 8, 0});
  // Short enough that the tile is still rising, at about 5 units a second, so no second landing
  // can add another enter.
  seconds(0.3f);
  EXPECT_EQ(tileTrail->events, (Events{"collision enter Ground", "collision exit Ground"}));
  EXPECT_EQ(groundTrail->events, (Events{"collision enter Tile", "collision exit Tile"}));
}

TEST_F(Exits3DTest, ASideTakenOutOfTheSimulationEndsNothing) {
  GameObject* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  auto* zoneTrail = zone->addComponent<ContactTrail3D>();
  GameObject* inside = box("Inside", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  auto* rb = inside->addComponent<Rigidbody>();
  rb->setUseGravity(false);
  // Spans x from 0.35 to 0.85: within the zone, but 0.1 clear of Inside, so the two bodies don't
  // push each other.
  GameObject* hidden = box("Hidden", {0.6f, 0, 0}, {0.5f, 0.5f, 0.5f});
  auto* rb2 = hidden->addComponent<Rigidbody>();
  rb2->setUseGravity(false);
  seconds(0.1f);
  ASSERT_EQ(zoneTrail->events.size(), 2u);
  world.destroy(inside);
  hidden->setActive(false);
  seconds(0.2f);
  // Events are only ever appended, so an unchanged count means neither the destroyed nor the
  // deactivated body produced an exit.
  EXPECT_EQ(zoneTrail->events.size(), 2u) << ::testing::PrintToString(zoneTrail->events);
}

}  // namespace
}  // namespace engine::test
