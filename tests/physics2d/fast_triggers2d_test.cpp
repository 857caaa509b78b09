// Fast bodies and thin triggers through the real world step: a crossing between two
// steps still reports its enter and exit, in order; a jump reports only where it lands.
#include <string>
#include <vector>

#include "tests/physics2d/world2d.h"

namespace engine::test {
namespace {

class FastTriggers2D : public World2D {
 protected:
  // A thin upright bar across the path at x.
  GameObject* bar(const std::string& name, float x, bool trigger = true, float thickness = 0.05f) {
    GameObject* o = object(name, {x, 0});
    box(o, {thickness, 4}, trigger);
    return o;
  }
  // A 0.3 box sliding right at `speed` world units per second, without gravity.
  Rigidbody2D* mover(BodyType2D type, float speed, float x = 0, bool trigger = false) {
    GameObject* o = object("Car", {x, 0});
    Rigidbody2D* rb = body(o, type);
    rb->setGravityScale(0);
    box(o, {0.3f, 0.3f}, trigger);
    rb->setVelocity({speed, 0});
    log = o->addComponent<ContactLog>();
    return rb;
  }
  void runUntilPast(const GameObject& o, float x) {
    for (int i = 0; i < 5000 && o.position().x < x; ++i) world.runFrame(1.0f / 60, false);
    step(2);  // exits found a step late are in too
  }
  ContactLog* log = nullptr;
};

struct Crossing {
  const char* what;
  BodyType2D type;
  bool movingTrigger;  // the trigger rides on the fast body and the bar is solid
};

TEST_F(FastTriggers2D, ACrossingAtAnySpeedReportsEnterThenExitOnce) {
  const Crossing kinds[] = {{"dynamic box, thin trigger", BodyType2D::Dynamic, false},
                            {"kinematic box, thin trigger", BodyType2D::Kinematic, false},
                            {"kinematic trigger, thin solid bar", BodyType2D::Kinematic, true},
                            {"dynamic trigger, thin solid bar", BodyType2D::Dynamic, true}};
  std::vector<float> speeds{152};
  for (float v = 10; v <= 300; v += 10) speeds.push_back(v);
  for (const Crossing& k : kinds)
    for (float speed : speeds) {
      SCOPED_TRACE(testing::Message() << k.what << " at " << speed << " u/s");
      GameObject* gate = bar("Gate", 10, !k.movingTrigger);
      auto* gateLog = gate->addComponent<ContactLog>();
      Rigidbody2D* car = mover(k.type, speed, 0, k.movingTrigger);
      runUntilPast(car->gameObject(), 14);
      EXPECT_EQ(log->events, (std::vector<std::string>{"triggerEnter Gate", "triggerExit Gate"}));
      EXPECT_EQ(gateLog->events, (std::vector<std::string>{"triggerEnter Car", "triggerExit Car"}));
      // Passing through never slows the body.
      EXPECT_NEAR(car->velocity().x, speed, 1e-3f);
      world.destroyNow(gate);
      world.destroyNow(&car->gameObject());
      step();
    }
}

// A body that moves one to two times its thickness in a step leaves gaps between the
// poses it is tested at: a trigger lying in such a gap is met only by the sweep.
TEST_F(FastTriggers2D, ABodyMovingOneToTwoTimesItsThicknessAStepIsSwept) {
  const float size = 0.3f;  // the mover's box
  for (float ratio : {1.5f, 1.75f, 1.95f}) {
    SCOPED_TRACE(testing::Message() << ratio << " times its thickness a step");
    const float perStep = ratio * size;
    // Centred in the gap between the poses after the 10th and the 11th step.
    GameObject* gate = bar("Gate", 10.5f * perStep);
    Rigidbody2D* car = mover(BodyType2D::Kinematic, perStep / Time::kFixedStep);
    step(10);
    ASSERT_LT(car->gameObject().position().x + size / 2, gate->position().x) << "not yet at the gate";
    step(1);
    ASSERT_GT(car->gameObject().position().x - size / 2, gate->position().x) << "past it in one step";
    step(2);
    EXPECT_EQ(log->events, (std::vector<std::string>{"triggerEnter Gate", "triggerExit Gate"}));
    world.destroyNow(gate);
    world.destroyNow(&car->gameObject());
    step();
  }
}

// Both sides moving: a fast body crosses a thin trigger that moves too. At 150 u/s the
// body is tested at x = 9 and 12 (three units a step, no split), so only the sweep meets
// the gate at 10.
TEST_F(FastTriggers2D, AFastBodyCrossingAMovingKinematicTriggerReportsEnterThenExit) {
  for (Vec2 gateVelocity : {Vec2{0, 1}, Vec2{0, -3}, Vec2{0.5f, 0}}) {
    SCOPED_TRACE(testing::Message() << "gate moving " << gateVelocity.x << ", " << gateVelocity.y);
    GameObject* gate = bar("Gate", 10);
    Rigidbody2D* gateBody = body(gate, BodyType2D::Kinematic);
    gateBody->setVelocity(gateVelocity);
    auto* gateLog = gate->addComponent<ContactLog>();
    Rigidbody2D* car = mover(BodyType2D::Dynamic, 150);
    runUntilPast(car->gameObject(), 14);
    EXPECT_EQ(log->events, (std::vector<std::string>{"triggerEnter Gate", "triggerExit Gate"}));
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"triggerEnter Car", "triggerExit Car"}));
    world.destroyNow(gate);
    world.destroyNow(&car->gameObject());
    step();
  }
}

// A concave trigger is several convex pieces; a body that crosses two of them within one
// step (from x = 6 to 12) still crosses one trigger once.
TEST_F(FastTriggers2D, AFastBodyThroughAConcaveTriggerGetsOneEnterAndOneExit) {
  GameObject* fork = object("Fork", {10, 0});
  auto* outline = fork->addComponent<PolygonCollider2D>();
  // Two thin prongs across the path, joined below it.
  outline->setPoints({{-0.3f, -2.5f}, {0.3f, -2.5f}, {0.3f, 2}, {0.25f, 2}, {0.25f, -2}, {-0.25f, -2},
                      {-0.25f, 2}, {-0.3f, 2}});
  outline->setIsTrigger(true);
  auto* forkLog = fork->addComponent<ContactLog>();
  Rigidbody2D* car = mover(BodyType2D::Kinematic, 300);
  runUntilPast(car->gameObject(), 14);
  EXPECT_EQ(log->events, (std::vector<std::string>{"triggerEnter Fork", "triggerExit Fork"}));
  EXPECT_EQ(forkLog->events, (std::vector<std::string>{"triggerEnter Car", "triggerExit Car"}));
}

TEST_F(FastTriggers2D, TwoTriggersCrossedInOneStepReportInTheOrderTheyWereMet) {
  bar("Coin", 10);
  bar("Obstacle", 11);
  GameObject* behind = bar("Behind", 13);
  Rigidbody2D* car = mover(BodyType2D::Kinematic, 300, 9);
  step();  // 6 units: past all three
  EXPECT_GT(car->gameObject().position().x, 14);
  EXPECT_EQ(log->events, (std::vector<std::string>{"triggerEnter Coin", "triggerExit Coin", "triggerEnter Obstacle",
                                                   "triggerExit Obstacle", "triggerEnter Behind",
                                                   "triggerExit Behind"}));
  (void)behind;
}

TEST_F(FastTriggers2D, AJumpReportsOnlyWhatItLandsOn) {
  bar("Skipped", 5);
  GameObject* pad = object("Pad", {20, 0});
  box(pad, {2, 2}, true);
  Rigidbody2D* car = mover(BodyType2D::Kinematic, 0);
  step();
  // A lane change made by setting the position: over one trigger, onto another.
  car->gameObject().setPosition({20, 0, 0});
  step(2);
  EXPECT_EQ(log->events, (std::vector<std::string>{"triggerEnter Pad"}));
  car->setPosition({-10, 0});
  step(2);
  EXPECT_EQ(log->events, (std::vector<std::string>{"triggerEnter Pad", "triggerExit Pad"}));
}

TEST_F(FastTriggers2D, AFastBodyThatStopsInsideReportsOnlyItsEnter) {
  GameObject* zone = object("Zone", {10, 0});
  box(zone, {1, 4}, true);
  Rigidbody2D* car = mover(BodyType2D::Kinematic, 200);
  step(2);  // at x = 8
  car->setVelocity({0, 0});
  car->movePosition({10, 0});  // swept there in one step, and stays
  step(5);
  EXPECT_EQ(log->events, (std::vector<std::string>{"triggerEnter Zone"}));
}

}  // namespace
}  // namespace engine::test
