// The flight game's moving parts, headless through both real scenes with real 2D
// physics: the plane's flight and turns, homing, contacts, lifetime and waves.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/flight/flight_run.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::test::countOf;
using game::test::Day;
using game::test::FlightRun;
using game::test::Night;

float wrapDegrees(float d) {
  while (d > 180) d -= 360;
  while (d <= -180) d += 360;
  return d;
}

template <class V>
class FlightMotion : public ::testing::Test, public FlightRun<V> {};

using Variants = ::testing::Types<Day, Night>;
TYPED_TEST_SUITE(FlightMotion, Variants);

TYPED_TEST(FlightMotion, PlaneFliesAlongItsNoseAtItsSpeedAndNeverDriftsSideways) {
  this->start();
  this->stopWaves();
  float speed = this->plane().speedForce;
  ASSERT_GT(speed, 0);
  for (float heading : {0.0f, 90.0f, -135.0f}) {
    SCOPED_TRACE(heading);
    this->during([&] { this->planeBody().setRotation(heading); });
    // A knock sideways and a spin, as a missile's hit would leave: the next step forgets
    // the knock; the spin goes on and turns the nose, but the plane flies along it.
    this->during([&] {
      this->planeBody().setVelocity({30, -20});
      this->planeBody().setAngularVelocity(0);
    });
    this->run.frames(2);
    Vec2 up = this->planeBody().up();
    Vec2 v = this->planeBody().velocity();
    EXPECT_NEAR(v.x, up.x * speed, 1e-3);
    EXPECT_NEAR(v.y, up.y * speed, 1e-3);
    Vec2 forward = this->plane().ForwardVelocity();
    Vec2 sideways = this->plane().RightVelocity();
    EXPECT_NEAR(forward.x, v.x, 1e-3);
    EXPECT_NEAR(forward.y, v.y, 1e-3);
    EXPECT_NEAR(sideways.length(), 0, 1e-3);

    Vec2 from = this->planeAt();
    this->run.seconds(1);
    Vec2 moved = this->planeAt() - from;
    EXPECT_NEAR(moved.length(), speed, speed * 0.02f) << "one second of play at speedForce";
    EXPECT_NEAR(moved.x * up.y - moved.y * up.x, 0, 0.05f) << "no sideways drift";
  }
  this->expectNoErrors();
}

TYPED_TEST(FlightMotion, NothingMovesBeforeThePlayerStarts) {
  Vec2 at = this->planeAt();
  this->run.seconds(15);
  EXPECT_EQ(this->timeScale(), 0);
  EXPECT_EQ(this->planeAt(), at);
  EXPECT_TRUE(this->missiles().empty()) << "no wave while frozen behind the start menu";
}

TYPED_TEST(FlightMotion, HeldTurnButtonsTurnThePlaneLeftAndRightAndBothTogetherCancel) {
  this->start();
  this->stopWaves();
  auto turnOver = [&](float seconds) {
    float total = 0, last = this->planeObject().zRotation();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      this->run.frames(1);
      float now = this->planeObject().zRotation();
      total += wrapDegrees(now - last);
      last = now;
    }
    return total;
  };
  auto& p = this->plane();

  EXPECT_NEAR(turnOver(0.5f), 0, 1e-3) << "no button, no turn";

  this->hold("LeftButton");
  float left = turnOver(1);
  EXPECT_TRUE(p.left);
  EXPECT_GT(left, 60) << "left turns counter-clockwise at a steerable pace";
  EXPECT_LT(left, 360);
  this->let("LeftButton");
  EXPECT_FALSE(p.left);
  // Released: the turn dies away with the angular drag.
  turnOver(2);
  EXPECT_NEAR(turnOver(0.5f), 0, 1.0f);

  this->hold("RightButton");
  float right = turnOver(1);
  EXPECT_TRUE(p.right);
  EXPECT_NEAR(right, -left, 1.0f) << "right is the mirror of left";

  // Both held, with two fingers, from a steady right turn: no net torque, so the turn
  // only slows by drag.
  float spin = this->planeBody().angularVelocity();
  ASSERT_LT(spin, 0);
  this->hold("LeftButton");
  EXPECT_TRUE(p.left && p.right);
  this->run.frames(1);
  float drag = this->planeBody().angularDrag();
  float slowed = this->planeBody().angularVelocity();
  EXPECT_LT(slowed, 0) << "still turning right";
  EXPECT_GT(slowed, spin);
  this->run.seconds(1);
  // Box2D damps by 1 / (1 + h·drag) per 0.02 s step.
  float expected = slowed * std::pow(1.0f / (1.0f + 0.02f * drag), 50.0f);
  EXPECT_NEAR(this->planeBody().angularVelocity(), expected, std::abs(expected) * 0.08f + 0.5f);
  this->let("RightButton");
  EXPECT_TRUE(p.left);
  EXPECT_FALSE(p.right) << "each finger lets go of its own button";
  this->let("LeftButton");
  EXPECT_FALSE(p.left);
  this->expectNoErrors();
}

TYPED_TEST(FlightMotion, ReleasingAButtonNeverPressedLeavesItsFlagFalse) {
  auto& p = this->plane();
  this->during([&] {
    p.StopTurnLeft();
    p.StopTurnRight();
  });
  EXPECT_FALSE(p.left);
  EXPECT_FALSE(p.right);
  this->during([&] { p.TurnRight(); });
  this->during([&] { p.StopTurnLeft(); });
  EXPECT_FALSE(p.left);
  EXPECT_TRUE(p.right) << "each release clears only its own button";
}

TYPED_TEST(FlightMotion, MissileTurnsTowardThePlaneInProportionToTheSineOfTheAngle) {
  this->start();
  this->stopWaves();
  this->plane().speedForce = 0;  // a still target keeps the geometry exact
  this->run.frames(2);
  struct Case {
    const char* what;
    Vec2 offset;    // of the missile from the plane; its nose is +y
    float sine;     // of the angle from the nose to the plane, counter-clockwise positive
  };
  const Case cases[] = {
      {"plane to the left", {80, 0}, 1},
      {"plane to the right", {-80, 0}, -1},
      {"plane ahead and to the left", {60, -60}, std::sqrt(0.5f)},
      {"plane dead ahead", {0, -80}, 0},
      {"plane dead behind", {0, 80}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* m = this->spawnMissile(1, c.offset);
    ASSERT_NE(m, nullptr);
    auto* missile = m->template getComponent<typename TestFixture::Missile>();
    auto* body = m->template getComponent<engine::Rigidbody2D>();
    this->run.frames(1);  // its start and its first homing steps
    // It may have flown a step already: the angle is that of the offset within a degree.
    EXPECT_NEAR(body->angularVelocity(), c.sine * missile->rotateSpeed, 0.02f * missile->rotateSpeed);
    Vec2 v = body->velocity();
    EXPECT_NEAR(v.x, body->up().x * missile->speed, 1e-3);
    EXPECT_NEAR(v.y, body->up().y * missile->speed, 1e-3);
    if (c.sine != 0) {
      float before = m->zRotation();
      this->run.frames(6);
      EXPECT_GT(wrapDegrees(m->zRotation() - before) * c.sine, 1) << "turns toward the plane";
    } else {
      this->run.frames(20);
      EXPECT_NEAR(wrapDegrees(m->zRotation()), 0, 1e-3) << "no turn when the plane is in line";
    }
    this->run.world().destroy(m);
    this->run.frames(1);
  }
  this->expectNoErrors();
}

TYPED_TEST(FlightMotion, MissileStrikingThePlaneScoresFiftyAndCostsOneLifeFromTheSameContact) {
  this->run.ads().setCached("Default");
  this->run.ads().setCached("Level Complete");
  this->start();
  this->stopWaves();
  this->counter().setEnabled(false);  // no ticks: the contact's points alone
  // Right behind the plane, nose on: it flies straight up the plane's tail.
  GameObject* m = this->spawnMissile(3, {0, -40});
  engine::ObjectRef missile(m);
  int before = this->counter().x;
  ASSERT_TRUE(this->run.runUntil([&] { return !missile; }, 10)) << "the missile never reached the plane";
  EXPECT_EQ(this->counter().x - before, 50);
  EXPECT_EQ(this->manager().LivesCount, 2);
  EXPECT_TRUE(this->run.shown(this->kMidMenu)) << "the first lost life pauses the game";
  EXPECT_FALSE(this->run.shown(this->icon(1)));
  this->expectNoErrors();
}

TYPED_TEST(FlightMotion, TwoMissilesCollidingBothGoAndScoreOneHundredWithoutCostingALife) {
  this->start();
  this->stopWaves();
  this->counter().setEnabled(false);  // no ticks: the contacts' points alone
  this->run.frames(1);
  // Far behind the plane: one nose on toward it, one coming the other way with the plane
  // dead behind it, which does not turn. They meet head on.
  GameObject* a = this->spawnMissile(1, {0, -400});
  GameObject* b = this->spawnMissile(2, {0, -330}, 180);
  engine::ObjectRef ra(a), rb(b);
  int before = this->counter().x;
  ASSERT_TRUE(this->run.runUntil([&] { return !ra && !rb; }, 5));
  EXPECT_EQ(this->counter().x - before, 100);
  EXPECT_EQ(this->manager().LivesCount, 3);
  EXPECT_FALSE(this->run.shown(this->kMidMenu));
  EXPECT_EQ(this->timeScale(), 1);
  this->expectNoErrors();
}

TYPED_TEST(FlightMotion, AMissileTouchingThePlaneAndAnotherMissileInOneStepScoresFiftyOnce) {
  this->run.ads().setCached("Default");
  this->run.ads().setCached("Level Complete");
  this->start();
  this->stopWaves();
  this->counter().setEnabled(false);  // no ticks: the contacts' points alone
  this->run.frames(1);
  // Both placed in one frame, so their contacts begin in one step: the first missile's nose
  // lies in the plane's tail and its flank on the second's, which lies clear of the plane.
  engine::ObjectRef ra, rb;  // taken at once: the frame may already see them gone
  int before = this->counter().x;
  this->during([&] {
    Vec2 plane = this->planeAt();
    ra = engine::ObjectRef(this->run.world().spawn(this->spawner().Missile1, engine::Vec3{plane + Vec2{0, -10.5f}, 0}));
    rb = engine::ObjectRef(this->run.world().spawn(this->spawner().Missile2, engine::Vec3{plane + Vec2{1.2f, -13.5f}, 0}));
  });
  ASSERT_TRUE(this->run.runUntil([&] { return !ra && !rb; }, 1));
  this->run.frames(2);
  EXPECT_EQ(this->counter().x - before, 100) << "fifty for each missile, once each";
  EXPECT_EQ(this->manager().LivesCount, 2) << "one missile met the plane";
  this->expectNoErrors();
}

TYPED_TEST(FlightMotion, UntouchedMissileLastsTwentyFiveSecondsOfPlay) {
  this->start();
  this->stopWaves();
  // Far off and standing still, so it touches nothing.
  GameObject* m = this->spawnMissile(1, {2000, 0});
  m->template getComponent<typename TestFixture::Missile>()->speed = 0;
  engine::ObjectRef missile(m);
  double born = this->playTime();
  this->run.seconds(10);
  // Frozen time does not count: the mid-run menu holds the game still for a while.
  this->during([&] { this->loseLives(1); });
  ASSERT_TRUE(this->run.shown(this->kMidMenu));
  this->run.seconds(30);
  EXPECT_TRUE(missile);
  this->run.click("ContinueButton");
  ASSERT_TRUE(this->run.runUntil([&] { return !missile; }, 20));
  double lived = this->playTime() - born;
  EXPECT_NEAR(lived, 25, 2 * this->kFrame);
  EXPECT_EQ(this->counter().x % 10, 0) << "a missile that times out earns nothing";
  this->expectNoErrors();
}

TYPED_TEST(FlightMotion, EveryTwelveSecondsOfPlayAWaveOfFiveLiesOnTheDiagonalThroughThePlane) {
  this->start();
  this->plane().speedForce = 0;  // the plane stands still: every wave on the same diagonal
  double started = this->playTime();
  struct Slot {
    const char* templ;
    Vec2 offset;
  };
  const Slot wave[] = {{"Missile1", {100, 100}},
                       {"Missile2", {-150, -150}},
                       {"Missile3", {-100, -100}},
                       {"Missile2", {70, 70}},
                       {"Missile3", {-80, -80}}};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(this->run.runUntil([&] { return !this->missiles().empty(); }, 13));
    EXPECT_NEAR(this->playTime() - started, 12.0 * n, 2 * this->kFrame);
    auto found = this->missiles();
    ASSERT_EQ(found.size(), 5u);
    Vec2 p = this->planeAt();
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(found[i]->name(), wave[i].templ);
      Vec2 at = found[i]->position().xy() - p;
      EXPECT_NEAR(at.x, wave[i].offset.x, 1e-3);
      EXPECT_NEAR(at.y, wave[i].offset.y, 1e-3);
      EXPECT_EQ(found[i]->position().z, 0);
      EXPECT_NEAR(wrapDegrees(found[i]->zRotation()), 0, 1e-4) << "created with no rotation";
    }
    // Cleared by hand, so the next wave is counted alone and the still plane is not hit.
    for (GameObject* m : found) this->run.world().destroy(m);
    this->run.frames(1);
  }
  this->expectNoErrors();
}

TYPED_TEST(FlightMotion, WavesKeepComingWhateverIsAlive) {
  this->start();
  this->manager().LivesCount = 1e6f;  // hits are not the point here
  this->run.seconds(12 * 3 + 0.5f);
  // Three waves of five; some met the plane or one another and are gone, none is old
  // enough to have timed out.
  int gone = 15 - static_cast<int>(this->missiles().size());
  EXPECT_GE(gone, 0);
  EXPECT_EQ(this->counter().x, 36 * 10 + 50 * gone);
}

TYPED_TEST(FlightMotion, AnIdlePlaneIsCaughtWithinAboutHalfAMinute) {
  this->start();
  ASSERT_TRUE(this->run.runUntil([&] { return this->manager().LivesCount < 3; }, 30));
  EXPECT_GT(this->playTime(), 12) << "not before the first wave";
}

// The tuning plays: a pilot who only turns away from the nearest missile once it is near
// lasts far longer than one who flies straight on.
TYPED_TEST(FlightMotion, SteeringAwayFromNearMissilesOutlivesFlyingStraight) {
  auto flightLength = [](bool steer) {
    FlightRun<TypeParam> r;
    r.start();
    r.manager().p1 = r.manager().p2 = r.manager().p3 = 0;  // no pauses: play straight on
    double started = r.playTime();
    for (int i = 0; i < 60 * 150 && r.manager().LivesCount >= 0; ++i) {
      Vec2 p = r.planeAt(), up = r.planeBody().up();
      float nearest = 90, side = 0;  // only missiles within 90 units count
      for (GameObject* m : r.missiles()) {
        Vec2 d = m->position().xy() - p;
        if (d.length() < nearest) {
          nearest = d.length();
          side = d.x * up.y - d.y * up.x;  // positive: the missile is to the right
        }
      }
      r.plane().left = steer && side > 0;
      r.plane().right = steer && side < 0;
      r.run.frames(1);
    }
    return r.playTime() - started;
  };
  double straight = flightLength(false), steered = flightLength(true);
  EXPECT_LT(straight, 60);
  EXPECT_GT(steered, 1.5 * straight) << "straight " << straight << " s, steered " << steered << " s";
}

}  // namespace
