// 3D bodies and contacts through the real world step: falling, landing once, triggers,
// bodies added at run time, child colliders and objects destroyed during delivery.
#include "platform/physics3d/physics3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/refs.h"
#include "platform/core/world.h"
#include "platform/data/registry.h"

namespace engine::test {
namespace {

class ContactLog3D : public Component {
 public:
  std::vector<std::string> events;
  std::vector<Contact3D> contacts;
  std::function<void(const Contact3D&)> hook;
  void onCollisionEnter(const Contact3D& c) override { note("collision", c); }
  void onTriggerEnter(const Contact3D& c) override { note("trigger", c); }

 private:
  void note(const std::string& kind, const Contact3D& c) {
    events.push_back(kind + " " + c.other->name());
    contacts.push_back(c);
    if (hook) hook(c);
  }
};

class Physics3DTest : public ::testing::Test {
 protected:
  Physics3DTest() { installPhysics3D(world); }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) world.runFrame(Time::kFixedStep, false);
  }
  void seconds(float s) { step(static_cast<int>(s / Time::kFixedStep + 0.5f)); }
  GameObject* cube(const std::string& name, Vec3 pos, Vec3 scale = {1, 1, 1}, bool trigger = false,
                   GameObject* parent = nullptr) {
    GameObject* o = world.createObject(name, parent);
    o->setPosition(pos);
    o->setLocalScale(scale);
    o->addComponent<BoxCollider>()->setIsTrigger(trigger);
    return o;
  }
  GameObject* sphere(const std::string& name, Vec3 pos, float radius) {
    GameObject* o = world.createObject(name);
    o->setPosition(pos);
    o->addComponent<SphereCollider>()->setRadius(radius);
    return o;
  }
  World world;
};

TEST_F(Physics3DTest, ABodyAddedAtRunTimeFallsUnderGravity) {
  EXPECT_EQ(Physics3D::of(world)->gravity(), Vec3(0, -9.81f, 0));
  GameObject* o = cube("Rubble", {0, 10, 0});
  step(5);
  EXPECT_EQ(o->position(), Vec3(0, 10, 0));  // a collider alone stays put
  Rigidbody* rb = o->addComponent<Rigidbody>();
  seconds(1);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);
  EXPECT_LT(o->position().y, 6);
  EXPECT_EQ(o->getComponent<BoxCollider>()->attachedRigidbody(), rb);
}

// Gravity set while the world has no 3D body yet holds for the bodies that come later.
TEST_F(Physics3DTest, GravitySetBeforeAnyBodyHoldsForTheFirstOne) {
  Physics3D::of(world)->setGravity({0, -2, 0});
  step(3);
  GameObject* o = cube("Rubble", {0, 10, 0});
  Rigidbody* rb = o->addComponent<Rigidbody>();
  EXPECT_EQ(Physics3D::of(world)->gravity(), Vec3(0, -2, 0));
  seconds(1);
  EXPECT_NEAR(rb->velocity().y, -2, 0.01f);
}

TEST_F(Physics3DTest, ACubeLandingOnAStaticBoxBeginsExactlyOnce) {
  GameObject* ground = cube("Ground", {0, -0.5f, 0}, {10, 1, 10});
  auto* groundLog = ground->addComponent<ContactLog3D>();
  GameObject* tile = cube("Tile", {0.3f, 2, -0.2f}, {3.5f, 1, 3.5f});
  tile->addComponent<Rigidbody>();
  auto* tileLog = tile->addComponent<ContactLog3D>();
  seconds(4);
  EXPECT_EQ(tileLog->events, (std::vector<std::string>{"collision Ground"}));
  EXPECT_EQ(groundLog->events, (std::vector<std::string>{"collision Tile"}));
  EXPECT_NEAR(tile->position().y, 0.5f, 0.03f);  // the scaled cube rests on its face
  // Where they met, within one step of fall (about 0.13 units at that speed).
  EXPECT_NEAR(groundLog->contacts[0].point.y, 0, 0.15f);
}

TEST_F(Physics3DTest, ASphereEntersATriggerAndFallsOn) {
  GameObject* catcher = cube("Catcher", {0, 0, 0}, {4, 1, 4}, true);
  auto* catcherLog = catcher->addComponent<ContactLog3D>();
  GameObject* ball = sphere("ball", {0, 3, 0}, 0.5f);
  ball->addComponent<Rigidbody>();
  auto* ballLog = ball->addComponent<ContactLog3D>();
  seconds(2);
  EXPECT_EQ(catcherLog->events, (std::vector<std::string>{"trigger ball"}));
  EXPECT_EQ(ballLog->events, (std::vector<std::string>{"trigger Catcher"}));
  EXPECT_LT(ball->position().y, -5);  // a trigger never holds anything up
}

TEST_F(Physics3DTest, AKinematicBodyMovedIntoATriggerReports) {
  GameObject* zone = cube("Zone", {0, 0, 0}, {1, 1, 1}, true);
  auto* zoneLog = zone->addComponent<ContactLog3D>();
  GameObject* mover = sphere("Mover", {-3, 0, 0}, 0.3f);
  auto* rb = mover->addComponent<Rigidbody>();
  rb->setIsKinematic(true);
  for (int i = 0; i < 30; ++i) {
    rb->movePosition(rb->position() + Vec3(0.2f, 0, 0));
    step();
  }
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"trigger Mover"}));
  EXPECT_NEAR(mover->position().x, 3, 1e-3f);
}

TEST_F(Physics3DTest, ATriggerOnABodyMeetsStaticTriggersButNotItsOwnBodysParts) {
  // A falling body carries a trigger sphere and, on a child, a second trigger that
  // overlaps it; a static trigger zone lies in its path.
  GameObject* zone = cube("Zone", {0, 0, 0}, {2, 1, 2}, true);
  auto* zoneLog = zone->addComponent<ContactLog3D>();
  GameObject* ball = sphere("ball", {0, 3, 0}, 0.5f);
  ball->getComponent<SphereCollider>()->setIsTrigger(true);
  ball->addComponent<Rigidbody>();
  cube("Halo", {0, 3, 0}, {0.8f, 0.8f, 0.8f}, true, ball);
  auto* ballLog = ball->addComponent<ContactLog3D>();
  seconds(1.5f);
  std::vector<std::string> heard = zoneLog->events;
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"trigger Halo", "trigger ball"}));
  EXPECT_EQ(ballLog->events, (std::vector<std::string>{"trigger Zone", "trigger Zone"}));
}

TEST_F(Physics3DTest, ATriggerReparentedUnderABodyRidesOnIt) {
  GameObject* wall = cube("Wall", {4, 0, 0}, {1, 4, 4});
  auto* wallLog = wall->addComponent<ContactLog3D>();
  GameObject* car = cube("Car", {0, 0, 0});
  Rigidbody* rb = car->addComponent<Rigidbody>();
  rb->setUseGravity(false);
  auto* carLog = car->addComponent<ContactLog3D>();
  GameObject* bumper = cube("Bumper", {0, 10, 0}, {2, 0.5f, 0.5f}, true);
  step();
  bumper->setParent(car);
  bumper->setLocalPosition({1, 0, 0});  // sticks out in front, over the car's own box
  step(5);
  EXPECT_TRUE(carLog->events.empty());  // its own body is no contact
  // Driven until the bumper, not the car, reaches the wall: a trigger on a body meets
  // static colliders.
  rb->setVelocity({2, 0, 0});
  seconds(1);
  EXPECT_LT(car->position().x, 2.5f);
  EXPECT_EQ(wallLog->events, (std::vector<std::string>{"trigger Bumper"}));
  EXPECT_EQ(carLog->events, (std::vector<std::string>{"trigger Wall"}));
  // Taken off again it is a static trigger, which meets no static collider.
  bumper->setParent(nullptr);
  rb->setVelocity({0, 0, 0});
  car->setPosition({0, 10, 0});
  GameObject* post = cube("Post", {-4, 0, 0});
  bumper->setPosition(post->position());
  auto* bumperLog = bumper->addComponent<ContactLog3D>();
  step(5);
  EXPECT_TRUE(bumperLog->events.empty());
}

TEST_F(Physics3DTest, AChildColliderReportsToItsBodysObjectWithTheChildAsOther) {
  GameObject* ground = cube("Ground", {0, -0.5f, 0}, {10, 1, 10});
  auto* groundLog = ground->addComponent<ContactLog3D>();
  GameObject* cart = world.createObject("Cart");
  cart->setPosition({0, 2, 0});
  cart->addComponent<Rigidbody>();
  cube("Left", {-1, 2, 0}, {0.5f, 0.5f, 0.5f}, false, cart);
  cube("Right", {1, 2, 0}, {0.5f, 0.5f, 0.5f}, false, cart);
  auto* cartLog = cart->addComponent<ContactLog3D>();
  seconds(3);
  ASSERT_EQ(groundLog->events.size(), 2u);
  std::vector<std::string> heard = groundLog->events;
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"collision Left", "collision Right"}));
  EXPECT_EQ(cartLog->events, (std::vector<std::string>{"collision Ground", "collision Ground"}));
  EXPECT_NEAR(cart->position().y, 0.25f, 0.03f);
}

TEST_F(Physics3DTest, ABodyShapedByChildCollidersComesToRestAndSleeps) {
  cube("Ground", {0, -0.5f, 0}, {10, 1, 10});
  GameObject* cart = world.createObject("Cart");
  cart->setPosition({0, 1, 0});
  Rigidbody* rb = cart->addComponent<Rigidbody>();
  cube("Left", {-1, 1, 0}, {0.5f, 0.5f, 0.5f}, false, cart);
  cube("Right", {1, 1, 0}, {0.5f, 0.5f, 0.5f}, false, cart);
  seconds(6);
  EXPECT_NEAR(cart->position().y, 0.25f, 0.03f);
  EXPECT_TRUE(rb->isSleeping());
  // Parts moved within the body still reshape it: lowered by 0.5, they lift the cart.
  for (const char* part : {"Cart/Left", "Cart/Right"}) {
    GameObject* o = world.findPath(part);
    o->setLocalPosition(o->localPosition() + Vec3(0, -0.5f, 0));
  }
  seconds(3);
  EXPECT_NEAR(cart->position().y, 0.75f, 0.03f);
}

TEST_F(Physics3DTest, DestroyingAnObjectTakesItOutOfContactsAtOnce) {
  // Two triggers overlap where a ball falls in; the first told destroys the ball, so the
  // second trigger never hears of it.
  GameObject* a = cube("A", {0, 0, 0}, {2, 0.5f, 2}, true);
  GameObject* b = cube("B", {0, 0, 0}, {2, 0.5f, 2}, true);
  auto* aLog = a->addComponent<ContactLog3D>();
  auto* bLog = b->addComponent<ContactLog3D>();
  GameObject* ball = sphere("ball", {0, 1, 0}, 0.2f);
  ObjectRef ballRef(ball);
  ball->addComponent<Rigidbody>()->setVelocity({0, -10, 0});
  int removals = 0;
  auto destroyBall = [&](const Contact3D& c) {
    if (c.other == ballRef.get() && removals++ == 0) world.destroyNow(c.other);
  };
  aLog->hook = destroyBall;
  bLog->hook = destroyBall;
  seconds(0.5f);
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(aLog->events.size() + bLog->events.size(), 1u);
  EXPECT_FALSE(ballRef);

  // A destroyed floor no longer holds anything.
  GameObject* floor = cube("Floor", {0, -5.5f, 0}, {10, 1, 10});
  GameObject* crate = cube("Crate", {3, -4, 0});
  crate->addComponent<Rigidbody>();
  seconds(2);
  EXPECT_NEAR(crate->position().y, -4.5f, 0.03f);
  world.destroyNow(floor);
  seconds(1);
  EXPECT_LT(crate->position().y, -6);
}

TEST_F(Physics3DTest, CodeMovesBodiesAndStaticCollidersBeforeTheNextStep) {
  GameObject* shelf = cube("Shelf", {0, 0, 0}, {4, 1, 4});
  GameObject* box = cube("Box", {0, 1.5f, 0});
  Rigidbody* rb = box->addComponent<Rigidbody>();
  seconds(4);
  EXPECT_NEAR(box->position().y, 1, 0.03f);
  EXPECT_TRUE(rb->isSleeping());
  shelf->setPosition({0, -3, 0});  // what slept on it must wake and fall
  seconds(1);
  EXPECT_NEAR(box->position().y, -2, 0.05f);  // fell onto the moved shelf
  box->setPosition({0, 5, 0});
  step();
  EXPECT_GT(rb->position().y, 4.9f);
  // A rescaled static collider is hit where its new size says.
  shelf->setLocalScale({4, 3, 4});
  seconds(2);
  EXPECT_NEAR(box->position().y, -1, 0.05f);
}

TEST_F(Physics3DTest, SettingsShapeTheMotion) {
  GameObject* o = cube("Floater", {0, 0, 0});
  Rigidbody* rb = o->addComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setMass(2);
  rb->addForce({4, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-4f);
  seconds(1);
  EXPECT_NEAR(o->position().x, 2, 0.01f);
  EXPECT_NEAR(o->position().y, 0, 1e-4f);
  rb->setVelocity({0, 0, 0});
  rb->addForce({0, 100, 0});  // one step: dv = 100 · 0.02 / 2
  step();
  EXPECT_NEAR(rb->velocity().y, 1, 1e-3f);
  rb->setIsKinematic(true);
  rb->setVelocity({0, 0, 0});
  Vec3 at = o->position();
  seconds(1);
  EXPECT_NEAR((o->position() - at).length(), 0, 1e-4f);
}

TEST_F(Physics3DTest, PushesBeforeTheBodyJoinsAreAppliedInItsFirstStep) {
  // A hidden object's body is not in the simulation; what is given to it then counts
  // once it is shown, as a velocity set then does.
  GameObject* o = cube("Thrown", {0, 0, 0});
  o->setActive(false);
  Rigidbody* rb = o->addComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setMass(2);
  rb->addForce({4, 0, 0}, ForceMode::Impulse);
  rb->addForce({0, 100, 0});  // over the first step: dv = 100 · 0.02 / 2
  rb->addTorque({0, 0, 1}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-4f);
  o->setActive(true);
  step();
  EXPECT_NEAR(rb->velocity().x, 2, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, 1, 1e-3f);
  EXPECT_GT(rb->angularVelocity().z, 1);
  step(10);
  EXPECT_NEAR(rb->velocity().y, 1, 1e-3f);  // applied once

  GameObject* p = cube("Replaced", {5, 0, 0});
  p->setActive(false);
  Rigidbody* rp = p->addComponent<Rigidbody>();
  rp->setUseGravity(false);
  rp->addForce({4, 0, 0}, ForceMode::Impulse);
  rp->setVelocity({0, 0, 1});
  p->setActive(true);
  step();
  EXPECT_NEAR(rp->velocity().x, 0, 1e-4f);
  EXPECT_NEAR(rp->velocity().z, 1, 1e-4f);
}

TEST_F(Physics3DTest, RegisteredClassesAreKnownByTheirSceneNames) {
  ComponentRegistry registry;
  registerPhysics3DComponents(registry);
  for (const char* name : {"Rigidbody", "BoxCollider", "SphereCollider"})
    EXPECT_NE(registry.find(name), nullptr) << name;
  const ComponentClass* box = registry.find("BoxCollider");
  for (const char* field : {"size", "center", "isTrigger"})
    EXPECT_NE(box->field(field), nullptr) << field;
  EXPECT_NE(registry.find("Rigidbody")->field("mass"), nullptr);
}

}  // namespace
}  // namespace engine::test
