// Rigidbody2D motion through the real world step: velocity, forces and impulses, torque,
// degrees, movePosition, the fast-body case and resting contact.
#include <cmath>

#include "tests/physics2d/world2d.h"

namespace engine::test {
namespace {

class Rigidbody2DTest : public World2D {
 protected:
  // A free-floating 1 x 1 box of the given mass.
  Rigidbody2D* floating(float mass = 1, BodyType2D type = BodyType2D::Dynamic) {
    GameObject* o = object("Body", {0, 0});
    Rigidbody2D* rb = body(o, type);
    box(o);
    rb->setMass(mass);
    rb->setGravityScale(0);
    rb->setAngularDrag(0);
    return rb;
  }
};

struct PushCase {
  const char* name;
  std::function<void(Rigidbody2D&)> push;  // done once before the first step
  Vec2 afterOneStep;                       // world units per second
  Vec2 afterTenSteps;
};

TEST_F(Rigidbody2DTest, VelocityForceAndImpulseChangeSpeedByTheirOwnRules) {
  // Mass 2 kg, step 0.02 s: a force of 10 acts for one step (dv = 10 · 0.02 / 2 = 0.1),
  // an impulse of 10 changes the speed at once (dv = 10 / 2 = 5), a set velocity is taken
  // as it is. None of them keeps accelerating the body later.
  const PushCase cases[] = {
      {"set velocity",
       [](Rigidbody2D& rb) {
         rb.setVelocity({3, -1});
       },
       {3, -1},
       {3, -1}},
      {"force",
       [](Rigidbody2D& rb) {
         rb.addForce({10, 0});
       },
       {0.1f, 0},
       {0.1f, 0}},
      {"impulse",
       [](Rigidbody2D& rb) {
         rb.addForce({10, 0}, ForceMode2D::Impulse);
       },
       {5, 0},
       {5, 0}},
      {"force twice",
       [](Rigidbody2D& rb) {
         rb.addForce({10, 0});
         rb.addForce({0, 20});
       },
       {0.1f, 0.2f},
       {0.1f, 0.2f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody2D* rb = floating(2);
    c.push(*rb);
    step();
    EXPECT_NEAR(rb->velocity().x, c.afterOneStep.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, c.afterOneStep.y, 1e-4f);
    step(9);
    EXPECT_NEAR(rb->velocity().x, c.afterTenSteps.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, c.afterTenSteps.y, 1e-4f);
    // Distance is velocity times time, in world units.
    EXPECT_NEAR(rb->gameObject().position().x, c.afterTenSteps.x * 0.2f, 0.021f);
    world.destroyNow(&rb->gameObject());
  }
}

TEST_F(Rigidbody2DTest, ImpulseActsAtOnceAndForceOnlyInTheStep) {
  Rigidbody2D* rb = floating(1);
  rb->addForce({0, 4}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().y, 4, 1e-5f);
  rb->addForce({0, 50});
  EXPECT_NEAR(rb->velocity().y, 4, 1e-5f);
  step();
  EXPECT_NEAR(rb->velocity().y, 5, 1e-4f);
}

struct TorqueCase {
  const char* name;
  float torque;
  ForceMode2D mode;
  float expectedDegreesPerSecond;  // after one step
};

TEST_F(Rigidbody2DTest, PositiveTorqueTurnsCounterClockwise) {
  // A 1 x 1 box of 1 kg has inertia 1/6 kg·u²: a torque of 1 for 0.02 s gives
  // 0.12 rad/s; an angular impulse of 1 gives 6 rad/s at once.
  const float rad = kRadToDeg;
  const TorqueCase cases[] = {
      {"torque +", 1, ForceMode2D::Force, 0.12f * rad},
      {"torque -", -1, ForceMode2D::Force, -0.12f * rad},
      {"impulse +", 1, ForceMode2D::Impulse, 6 * rad},
      {"impulse -", -0.5f, ForceMode2D::Impulse, -3 * rad},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody2D* rb = floating(1);
    rb->addTorque(c.torque, c.mode);
    step();
    EXPECT_NEAR(rb->angularVelocity(), c.expectedDegreesPerSecond,
                std::fabs(c.expectedDegreesPerSecond) * 0.01f);
    // The turn shows on the transform the same way: counter-clockwise is positive.
    float turned = rb->gameObject().zRotation();
    EXPECT_GT(turned * c.torque, 0);
    EXPECT_NEAR(turned, rb->rotation(), 1e-3f);
    world.destroyNow(&rb->gameObject());
  }
}

TEST_F(Rigidbody2DTest, DegreesInAndOut) {
  Rigidbody2D* rb = floating();
  rb->setRotation(30);
  EXPECT_NEAR(rb->rotation(), 30, 1e-4f);
  EXPECT_NEAR(rb->gameObject().zRotation(), 30, 1e-4f);
  EXPECT_NEAR(rb->up().x, -0.5f, 1e-5f);
  EXPECT_NEAR(rb->up().y, std::sqrt(3.0f) / 2, 1e-5f);
  EXPECT_NEAR(rb->right().x, std::sqrt(3.0f) / 2, 1e-5f);
  EXPECT_NEAR(rb->right().y, 0.5f, 1e-5f);

  rb->setAngularVelocity(90);
  EXPECT_NEAR(rb->angularVelocity(), 90, 1e-4f);
  seconds(1);
  EXPECT_NEAR(rb->rotation(), 120, 0.01f);
  EXPECT_NEAR(rb->gameObject().zRotation(), 120, 0.01f);

  // A rotation set on the transform reaches the body in degrees too.
  rb->gameObject().setZRotation(-45);
  rb->setAngularVelocity(0);
  step();
  EXPECT_NEAR(std::remainder(rb->rotation(), 360.0f), -45, 0.01f);
}

TEST_F(Rigidbody2DTest, MovePositionArrivesInTheNextStep) {
  for (BodyType2D type : {BodyType2D::Kinematic, BodyType2D::Dynamic}) {
    SCOPED_TRACE(type == BodyType2D::Kinematic ? "kinematic" : "dynamic");
    Rigidbody2D* rb = floating(1, type);
    rb->movePosition({1, 2});
    EXPECT_EQ(rb->position(), Vec2(0, 0));  // not before the step
    step();
    EXPECT_NEAR(rb->position().x, 1, 1e-4f);
    EXPECT_NEAR(rb->position().y, 2, 1e-4f);
    EXPECT_NEAR(rb->gameObject().position().x, 1, 1e-4f);
    EXPECT_NEAR(rb->gameObject().position().y, 2, 1e-4f);
    // The body keeps its own velocity (none) afterwards.
    EXPECT_NEAR(rb->velocity().length(), 0, 1e-4f);
    step(5);
    EXPECT_NEAR(rb->position().y, 2, 1e-4f);
    world.destroyNow(&rb->gameObject());
  }
}

TEST_F(Rigidbody2DTest, LastMovePositionBeforeAStepWins) {
  Rigidbody2D* rb = floating(1, BodyType2D::Kinematic);
  rb->movePosition({5, 0});
  rb->movePosition({0, 3});
  step();
  EXPECT_NEAR(rb->position().x, 0, 1e-4f);
  EXPECT_NEAR(rb->position().y, 3, 1e-4f);
}

struct SpeedCase {
  BodyType2D type;
  float speed;  // world units per second
};

TEST_F(Rigidbody2DTest, ABodySetToASpeedTravelsThatFarInOneSecond) {
  // 152 is the road game's top speed; 300 is beyond Box2D's travel cap per step at this
  // scale and needs a split step.
  const SpeedCase cases[] = {{BodyType2D::Kinematic, 152}, {BodyType2D::Dynamic, 152},
                             {BodyType2D::Kinematic, 160}, {BodyType2D::Dynamic, 160},
                             {BodyType2D::Kinematic, 300}, {BodyType2D::Dynamic, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.speed << (c.type == BodyType2D::Dynamic ? " dynamic" : " kinematic"));
    Rigidbody2D* rb = floating(1, c.type);
    rb->setVelocity({0, c.speed});
    for (int frame = 0; frame < 60; ++frame) world.runFrame(1.0f / 60, false);
    EXPECT_NEAR(rb->gameObject().position().y, c.speed, c.speed * 1e-4f);
    EXPECT_NEAR(rb->velocity().y, c.speed, 1e-3f);
    world.destroyNow(&rb->gameObject());
  }
}

TEST_F(Rigidbody2DTest, SmallBoxRestsOnTheGroundWithoutJitter) {
  ground(0);
  GameObject* o = object("Small", {0, 1});
  Rigidbody2D* rb = body(o);
  box(o, {0.5f, 0.5f});
  seconds(2);
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 50; ++i) {
    step();
    low = std::min(low, o->position().y);
    high = std::max(high, o->position().y);
  }
  EXPECT_LT(high - low, 1e-4f);
  // The box's bottom sits on the ground's top (within Box2D's allowed overlap).
  EXPECT_NEAR(o->position().y, 0.25f, 0.015f);
  EXPECT_NEAR(o->zRotation(), 0, 0.01f);
  EXPECT_FALSE(rb->isAwake());
}

TEST_F(Rigidbody2DTest, GravityIsMinusNinePointEightOneByDefault) {
  EXPECT_EQ(physics().gravity(), Vec2(0, -9.81f));
  GameObject* o = object("Faller", {0, 0});
  Rigidbody2D* rb = body(o);
  box(o);
  seconds(1);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-6f);
}

struct SettingCase {
  const char* name;
  std::function<void(Rigidbody2D&)> configure;
  std::function<void(Rigidbody2D&)> check;  // after one second of motion
};

TEST_F(Rigidbody2DTest, SettingsShapeTheMotion) {
  const SettingCase cases[] = {
      {"gravity scale 0 floats", [](Rigidbody2D& rb) { rb.setGravityScale(0); },
       [](Rigidbody2D& rb) { EXPECT_NEAR(rb.position().y, 0, 1e-5f); }},
      {"gravity scale 2 falls twice as fast", [](Rigidbody2D& rb) { rb.setGravityScale(2); },
       [](Rigidbody2D& rb) { EXPECT_NEAR(rb.velocity().y, -19.62f, 1e-3f); }},
      {"linear drag slows",
       [](Rigidbody2D& rb) {
         rb.setGravityScale(0);
         rb.setLinearDrag(1);
         rb.setVelocity({10, 0});
       },
       [](Rigidbody2D& rb) {
         EXPECT_LT(rb.velocity().x, 4);
         EXPECT_GT(rb.velocity().x, 3);
       }},
      {"angular drag slows the spin",
       [](Rigidbody2D& rb) {
         rb.setGravityScale(0);
         rb.setAngularDrag(2);
         rb.setAngularVelocity(100);
       },
       [](Rigidbody2D& rb) {
         EXPECT_LT(rb.angularVelocity(), 20);
         EXPECT_GT(rb.angularVelocity(), 5);
       }},
      {"fixed rotation ignores torque",
       [](Rigidbody2D& rb) {
         rb.setGravityScale(0);
         rb.setFixedRotation(true);
         rb.addTorque(5, ForceMode2D::Impulse);
       },
       [](Rigidbody2D& rb) {
         EXPECT_EQ(rb.angularVelocity(), 0);
         EXPECT_NEAR(rb.rotation(), 0, 1e-6f);
       }},
      {"kinematic ignores gravity and forces",
       [](Rigidbody2D& rb) {
         rb.setBodyType(BodyType2D::Kinematic);
         rb.addForce({100, 0}, ForceMode2D::Impulse);
       },
       [](Rigidbody2D& rb) { EXPECT_EQ(rb.position(), Vec2(0, 0)); }},
      {"static ignores velocity",
       [](Rigidbody2D& rb) {
         rb.setBodyType(BodyType2D::Static);
         rb.setVelocity({5, 5});
       },
       [](Rigidbody2D& rb) { EXPECT_EQ(rb.position(), Vec2(0, 0)); }},
      {"inertia setting sets the turn rate",
       [](Rigidbody2D& rb) {
         rb.setGravityScale(0);
         rb.setAngularDrag(0);
         rb.setInertia(2);
         rb.addTorque(1, ForceMode2D::Impulse);
       },
       [](Rigidbody2D& rb) { EXPECT_NEAR(rb.angularVelocity(), 0.5f * kRadToDeg, 0.01f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = object("Body", {0, 0});
    Rigidbody2D* rb = body(o);
    box(o);
    c.configure(*rb);
    seconds(1);
    c.check(*rb);
    world.destroyNow(o);
  }
}

TEST_F(Rigidbody2DTest, MassIsTheSettingWhateverTheShapeSize) {
  // The same impulse moves a big and a small box of equal mass equally fast.
  GameObject* big = object("Big", {0, 0});
  GameObject* small = object("Small", {10, 0});
  Rigidbody2D* a = body(big);
  Rigidbody2D* b = body(small);
  box(big, {4, 4});
  box(small, {0.5f, 0.5f});
  for (Rigidbody2D* rb : {a, b}) {
    rb->setGravityScale(0);
    rb->setMass(3);
    rb->addForce({6, 0}, ForceMode2D::Impulse);
  }
  step();
  EXPECT_NEAR(a->velocity().x, 2, 1e-4f);
  EXPECT_NEAR(b->velocity().x, 2, 1e-4f);
}

TEST_F(Rigidbody2DTest, NothingMovesWhileTimeIsFrozen) {
  Rigidbody2D* rb = floating();
  rb->setGravityScale(1);
  world.time().setTimeScale(0);
  rb->setVelocity({0, 10});
  for (int i = 0; i < 30; ++i) world.runFrame(1.0f / 60, false);
  EXPECT_EQ(rb->position(), Vec2(0, 0));
  EXPECT_NEAR(rb->velocity().y, 10, 1e-5f);  // takes effect once time runs
  world.time().setTimeScale(1);
  step();
  EXPECT_GT(rb->position().y, 0.15f);
}

struct KeptPushCase {
  const char* name;
  std::function<void(Rigidbody2D&)> push;  // while the body is not in the simulation
  Vec2 velocity;                           // world units per second, after one step
  float radiansPerSecond;
  bool speedShowsAtOnce = true;  // an impulse's effect on the speed reads before the step
};

TEST_F(Rigidbody2DTest, PushesBeforeTheBodyJoinsAreAppliedWhenItJoins) {
  // A 1 x 1 box of 2 kg: inertia 2 · (1 + 1) / 12 = 1/3 kg·u². The body joins when its
  // object is shown; its collider (given after the push) still shapes the turn.
  const KeptPushCase cases[] = {
      {"impulse", [](Rigidbody2D& rb) { rb.addForce({10, 0}, ForceMode2D::Impulse); }, {5, 0}, 0},
      {"force, over the first step", [](Rigidbody2D& rb) { rb.addForce({10, 0}); }, {0.1f, 0}, 0, false},
      {"angular impulse", [](Rigidbody2D& rb) { rb.addTorque(1, ForceMode2D::Impulse); }, {}, 3},
      {"torque, over the first step", [](Rigidbody2D& rb) { rb.addTorque(1); }, {}, 0.06f},
      {"impulse at the right edge pushes and turns",
       [](Rigidbody2D& rb) { rb.addForceAtPosition({0, 10}, {0.5f, 0}, ForceMode2D::Impulse); },
       {0, 5},
       15},
      {"impulses add up",
       [](Rigidbody2D& rb) {
         rb.addForce({10, 0}, ForceMode2D::Impulse);
         rb.addForce({0, -4}, ForceMode2D::Impulse);
       },
       {5, -2},
       0},
      {"a velocity set after an impulse replaces it",
       [](Rigidbody2D& rb) {
         rb.addForce({10, 0}, ForceMode2D::Impulse);
         rb.setVelocity({1, 0});
       },
       {1, 0},
       0},
      {"an impulse after a set velocity adds to it",
       [](Rigidbody2D& rb) {
         rb.setVelocity({1, 0});
         rb.addForce({10, 0}, ForceMode2D::Impulse);
       },
       {6, 0},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = object("Body", {0, 0});
    o->setActive(false);
    Rigidbody2D* rb = body(o);
    rb->setMass(2);
    rb->setGravityScale(0);
    rb->setAngularDrag(0);
    c.push(*rb);
    box(o);
    if (c.speedShowsAtOnce) {
      EXPECT_NEAR(rb->velocity().x, c.velocity.x, 1e-4f);
      EXPECT_NEAR(rb->velocity().y, c.velocity.y, 1e-4f);
    }
    o->setActive(true);
    step();
    EXPECT_NEAR(rb->velocity().x, c.velocity.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, c.velocity.y, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity() * kDegToRad, c.radiansPerSecond, 1e-3f);
    // Applied once: nothing more in later steps.
    step(5);
    EXPECT_NEAR(rb->velocity().x, c.velocity.x, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity() * kDegToRad, c.radiansPerSecond, 1e-3f);
    world.destroyNow(o);
  }
}

TEST_F(Rigidbody2DTest, PushesOnAHiddenBodyWaitUntilItIsShownAgain) {
  Rigidbody2D* rb = floating(1);
  rb->setVelocity({1, 0});
  step();
  rb->gameObject().setActive(false);
  rb->addForce({0, 3}, ForceMode2D::Impulse);
  step(3);
  EXPECT_NEAR(rb->gameObject().position().y, 0, 1e-6f);
  rb->gameObject().setActive(true);
  step();
  EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, 3, 1e-4f);
}

TEST_F(Rigidbody2DTest, SettingsBeforeThePhysicsExistsCarryOver) {
  World other;
  GameObject* o = other.createObject("Early");
  auto* rb = o->addComponent<Rigidbody2D>();
  rb->setGravityScale(0);
  rb->setVelocity({2, 0});
  o->addComponent<BoxCollider2D>();
  installPhysics2D(other);
  other.runFrame(Time::kFixedStep, false);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-5f);
  EXPECT_NEAR(o->position().x, 0.04f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
