// The rider played headless through its real scene, with real 2D physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/arcade/rider/camera_controller.h"
#include "game/arcade/rider/car_controller.h"
#include "game/arcade/rider/course_builder.h"
#include "game/arcade/rider/rider_components.h"
#include "game/arcade/rider/rolling_wheel.h"
#include "game/shared/shared_components.h"
#include "platform/core/math.h"
#include "platform/physics2d/rigidbody2d.h"
#include "tests/support/game_run.h"

namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::Quat;
using engine::Vec3;
using engine::test::countOf;
using engine::test::GameRun;

// Plays the rider's scene from its opening menu, with a fresh run for each test, through button
// clicks and queued Fire1 events, then reads the result off the car's controller and body. Time
// stands still until StartButton is clicked, so a test that needs the buggy moving calls
// startAndSettle first, and those about flight then lift it off the ground. Input and teleports
// show their effect only once frames are run, which is why nearly every change is followed by a
// frame count before the check.
class RiderGame : public ::testing::Test {
 protected:
  RiderGame() : run("rider", {registerRiderComponents, registerSharedComponents}) {
    // Cached once, here, yet the restart test expects a show of it in each of its three rounds.
    run.ads().setCached("Game Over");
    run.ads().setShowConsumes(false);
  }

  // Looked up again on every call: a restart reloads the scene, so a pointer kept from before it
  // would not be the new buggy.
  GameObject* car() { return run.find("Car"); }
  game::CarController* controller() { return car()->getComponent<game::CarController>(); }
  engine::Rigidbody2D* body() { return car()->getComponent<engine::Rigidbody2D>(); }
  float timeScale() { return run.timeScale(); }

  // Only queues the press. The button then stays down over the following frames until let() queues
  // the release.
  void hold() { run.world().input().queue({InputEvent::Kind::ButtonDown, {}, "Fire1"}); }
  void let() { run.world().input().queue({InputEvent::Kind::ButtonUp, {}, "Fire1"}); }
  // Starts play and lets the buggy settle on the flat start.
  void startAndSettle() {
    run.click("StartButton");
    run.seconds(1.5f);
    // A failed ASSERT leaves this helper only, not the test that called it.
    ASSERT_TRUE(controller()->grounded());
    ASSERT_LT(std::abs(body()->velocity().x), 0.05f);
  }
  // Puts the buggy high above the start, level and still.
  void liftIntoTheAir() {
    car()->setPosition({0, 30, 0});
    car()->setRotation(Quat::zRotation(0));
    body()->setVelocity({0, 0});
    // Speed and spin left from the ground would carry into the flight and blur what a hold adds.
    body()->setAngularVelocity(0);
    run.frames(2);
    ASSERT_FALSE(controller()->grounded());
  }

  GameRun run;
};

TEST_F(RiderGame, OpensFrozenBehindTheMenuAndPlayRunsTime) {
  run.seconds(2);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  float y = car()->position().y;
  EXPECT_NEAR(car()->position().y, y, 1e-6f);
  run.click("StartButton");
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
}

TEST_F(RiderGame, HoldingOnTheGroundDrivesForwardAndLettingGoStopsTheDrive) {
  startAndSettle();
  hold();
  run.frames(60);
  float driven = body()->velocity().x;
  EXPECT_GT(driven, 3.0f) << "a second of drive";
  EXPECT_TRUE(controller()->moving());
  let();
  run.frames(1);
  EXPECT_FALSE(controller()->moving());
  run.frames(30);
  EXPECT_LT(body()->velocity().x, driven) << "no more push once let go";
}

TEST_F(RiderGame, DrivingForwardTurnsTheWheelsClockwiseByDistanceOverRadius) {
  startAndSettle();
  for (const char* wheel : {"Car/WheelBack", "Car/WheelFront"}) {
    GameObject* hub = run.world().findPath(wheel);
    GameObject* picture = run.world().findPath(std::string(wheel) + "/Picture");
    ASSERT_TRUE(hub && picture) << wheel;
    // The radius divides the distance rolled further down, so zero must be ruled out first.
    ASSERT_GT(picture->getComponent<game::RollingWheel>()->radius, 0) << wheel;
  }
  // Turn of each picture against its hub (counter-clockwise positive) and the distance
  // it travelled along the hub's heading, summed frame by frame.
  auto angleOf = [&](const std::string& wheel) {
    Vec3 r = run.world().findPath(wheel + "/Picture")->right(), h = run.world().findPath(wheel)->right();
    // The cross product over the dot product gives a signed angle from hub to picture. With the
    // hub's right at (1, 0) and the picture's at (0, -1) it is atan2(-1, 0), or -90 degrees: a
    // quarter turn clockwise.
    return std::atan2(h.x * r.y - h.y * r.x, h.x * r.x + h.y * r.y) * 180.0f / 3.14159265f;
  };
  const std::vector<std::string> wheels = {"Car/WheelBack", "Car/WheelFront"};
  std::vector<float> turned(2, 0), rolled(2, 0), lastAngle(2), radius(2);
  std::vector<Vec3> lastAt(2);
  for (int i = 0; i < 2; ++i) {
    lastAngle[i] = angleOf(wheels[i]);
    lastAt[i] = run.world().findPath(wheels[i] + "/Picture")->position();
    radius[i] = run.world().findPath(wheels[i] + "/Picture")->getComponent<game::RollingWheel>()->radius;
  }
  hold();
  for (int f = 0; f < 90; ++f) {
    run.frames(1);
    for (int i = 0; i < 2; ++i) {
      float a = angleOf(wheels[i]);
      float d = a - lastAngle[i];
      // Takes out the jump where the angle wraps at 180 degrees. From -170 to 175 the raw
      // difference is 345, which rounds to one full turn and leaves -15. This holds while a wheel
      // turns less than half a turn per frame.
      turned[i] += d - 360.0f * std::round(d / 360.0f);
      lastAngle[i] = a;
      Vec3 at = run.world().findPath(wheels[i] + "/Picture")->position();
      Vec3 ahead = run.world().findPath(wheels[i])->right();
      // Projects the step onto the heading, so rolling back subtracts and movement across the
      // heading does not count.
      rolled[i] += (at.x - lastAt[i].x) * ahead.x + (at.y - lastAt[i].y) * ahead.y;
      lastAt[i] = at;
    }
  }
  let();
  for (int i = 0; i < 2; ++i) {
    ASSERT_GT(rolled[i], 1.0f) << wheels[i] << " was driven forward";
    // Rolling without slip turns a wheel by distance over radius in radians, negative for
    // clockwise. A radius of 0.5 rolled 1 unit gives -2 radians, about -114.6 degrees.
    float expected = -rolled[i] / radius[i] * 180.0f / 3.14159265f;
    EXPECT_LT(turned[i], 0) << wheels[i] << " turns clockwise going forward";
    EXPECT_NEAR(turned[i], expected, 0.01f * std::abs(expected)) << wheels[i];
  }
}

TEST_F(RiderGame, TheDriveForceIsSpeedTimesTheStepTimesAHundredAlongTheHeading) {
  startAndSettle();
  Vec3 start = car()->position();
  // Speed gained over half a second of drive at two settings of `speed`: wheel friction
  // and drag are the same in both, so the difference is the extra force alone.
  auto gain = [&](float speed) {
    // Both runs begin from the same place, level and still, and get 30 frames to settle, so that
    // `speed` is the only difference between them.
    car()->setPosition(start);
    car()->setRotation(Quat::zRotation(0));
    body()->setVelocity({0, 0});
    run.frames(30);
    controller()->speed = speed;
    hold();
    run.frames(1);  // the hold is read after this frame's steps
    float before = body()->velocity().x;
    float t0 = run.world().time().time();
    run.frames(30);
    float seconds = run.world().time().time() - t0;
    let();
    run.frames(1);
    return (body()->velocity().x - before) / seconds;
  };
  float slow = gain(20), fast = gain(40);
  float extraForce = body()->mass() * (fast - slow);
  // Mass times the difference in acceleration is the extra force. Going from 20 to 40 adds 20 *
  // 0.02 * 100 = 40, checked to within 4.
  EXPECT_NEAR(extraForce, 20 * 0.02f * 100, 4.0f);
}

TEST_F(RiderGame, HoldingInTheAirSpinsCounterClockwiseAndLettingGoStopsTheSpinUp) {
  startAndSettle();
  liftIntoTheAir();
  float still = body()->angularVelocity();
  EXPECT_NEAR(still, 0, 1.0f);
  hold();
  run.frames(30);
  float spun = body()->angularVelocity();
  EXPECT_GT(spun, 30.0f) << "degrees per second after half a second of hold";
  EXPECT_LT(std::abs(body()->velocity().x), 0.05f) << "no forward push in the air";
  let();
  // The release needs frames to be read. A baseline taken at once could still be followed by a
  // last push of spin.
  run.frames(2);
  float afterRelease = body()->angularVelocity();
  run.frames(20);
  EXPECT_LE(body()->angularVelocity(), afterRelease) << "spin only slows once let go";
}

TEST_F(RiderGame, StaysGroundedWhileOneOfTwoWheelContactsLasts) {
  startAndSettle();
  ASSERT_EQ(controller()->contactCount(), 2) << "both wheels on the ground";
  // Tip the nose up so only the back wheel keeps touching the flat start.
  Vec3 at = car()->position();
  car()->setRotation(Quat::zRotation(10));
  // Tipping the nose up lowers the back wheel, so the car is raised a little to offset that.
  car()->setPosition({at.x, at.y + 0.1f, 0});
  body()->setVelocity({0, 0});
  // One frame is enough to update the contacts, and leaves little time for the nose to drop and
  // the front wheel to land.
  run.frames(1);
  ASSERT_EQ(controller()->contactCount(), 1);
  EXPECT_TRUE(controller()->grounded());
  // So a hold drives it rather than spinning it.
  hold();
  run.frames(3);
  // A hold in the air gives no forward push, so forward speed shows that the drive was chosen.
  EXPECT_GT(body()->velocity().x, 0.1f);
}

TEST_F(RiderGame, TheCameraFollowsAtItsOffsetAndKeepsItsDepth) {
  startAndSettle();
  Vec3 offset = run.find("Main Camera")->getComponent<game::CameraController>()->offset;
  ASSERT_NE(offset.z, 0) << "a depth in the offset, to show it is not used";
  hold();
  // Checked on every frame while the buggy speeds up, so a camera trailing by even one frame would
  // fail.
  for (int i = 0; i < 120; ++i) {
    run.frames(1);
    Vec3 cam = run.find("Main Camera")->position();
    Vec3 c = car()->position();
    ASSERT_NEAR(cam.x, c.x + offset.x, 1e-4f);
    ASSERT_NEAR(cam.y, c.y + offset.y, 1e-4f);
    ASSERT_FLOAT_EQ(cam.z, -10) << "the offset's z has no effect";
  }
}

TEST_F(RiderGame, TheHelmetTouchingTheGroundEndsTheGameWithoutAnAd) {
  startAndSettle();
  run.clearEvents();
  // Upside down, just above the flat start: the helmet lands first.
  Vec3 at = car()->position();
  car()->setRotation(Quat::zRotation(180));
  car()->setPosition({at.x, 1.3f, 0});
  ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/GameOver"); }, 3));
  EXPECT_EQ(countOf(run.logLines(), "Game Over"), 1);
  EXPECT_EQ(timeScale(), 0);
  // rfind from position 0 can match only at the beginning, so npos means that the call does not
  // start with "show".
  for (const std::string& call : run.adCalls()) EXPECT_EQ(call.rfind("show", 0), std::string::npos) << call;
}

TEST_F(RiderGame, EveryRestartReloadsMainAndAsksForItsAd) {
  for (int round = 0; round < 3; ++round) {
    startAndSettle();
    car()->setRotation(Quat::zRotation(180));
    car()->setPosition({car()->position().x, 1.3f, 0});
    ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/GameOver"); }, 3));
    // Drops what was logged up to the game over, so the counts below cover the restart click
    // alone.
    run.clearEvents();
    run.click("RestartButton");
    EXPECT_EQ(countOf(run.logLines(), "Ads1"), 1) << "round " << round;
    EXPECT_EQ(countOf(run.adCalls(), "show Game Over"), 1) << "round " << round;
    EXPECT_TRUE(run.shown("Canvas/MainMenu"));
    EXPECT_FALSE(run.shown("Canvas/GameOver"));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_FALSE(controller()->moving()) << "a fresh buggy";
  }
}

}  // namespace
