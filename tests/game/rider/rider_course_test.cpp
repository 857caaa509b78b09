// The rider's endless course, played through the real scene with real 2D physics: a
// careless hold loses within a minute, a careful driver goes past 3,000 m on ground that
// keeps coming while the scene stays small, the wall at the back and the net under the
// ground, and the distance on the HUD and the game-over card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "game/arcade/rider/car_controller.h"
#include "game/arcade/rider/course_builder.h"
#include "game/arcade/rider/rider_components.h"
#include "game/shared/shared_components.h"
#include "platform/core/math.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/text_label.h"
#include "tests/support/game_run.h"

namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::test::countOf;
using engine::test::GameRun;

// The scene's own course, or another seed's.
class RiderCourse {
 public:
  explicit RiderCourse(std::optional<int> seed = std::nullopt)
      : run("rider", {registerRiderComponents, registerSharedComponents}) {
    run.ads().setCached("Game Over");
    run.ads().setShowConsumes(false);
    if (seed) course()->seed = *seed;  // read when the scene's first frame starts it
  }

  GameObject* car() { return run.find("Car"); }
  game::CarController* controller() { return car()->getComponent<game::CarController>(); }
  engine::Rigidbody2D* body() { return car()->getComponent<engine::Rigidbody2D>(); }
  game::CourseBuilder* course() { return run.find("Course")->getComponent<game::CourseBuilder>(); }
  bool over() { return run.shown("Canvas/GameOver"); }
  // The HUD's distance, as a number.
  int metres() { return std::stoi(run.label("Canvas/HUD/Distance")); }
  float playSeconds() { return run.world().time().time() - startedAt; }

  void start() {
    run.click("StartButton");
    startedAt = run.world().time().time();
  }
  void setHeld(bool held) {
    if (held == held_) return;
    run.world().input().queue({held ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp, {}, "Fire1"});
    held_ = held;
  }
  // A careful driver: on the ground, drives on only below a speed it can take the
  // jumps at; in the air, lets go, unless the nose hangs low, when a short hold lifts it.
  void carefulFrame() {
    float nose = std::remainder(car()->zRotation(), 360.0f);
    if (controller()->grounded())
      setHeld(body()->velocity().length() < 12);
    else
      setHeld(nose < -25);
    run.frames(1);
  }

  GameRun run;

 private:
  bool held_ = false;
  float startedAt = 0;
};

TEST(RiderCourse, ACarelessHoldFlipsTheBuggyWithinTheFirstMinute) {
  // The scene's course and a few others: the hold spins the buggy in the air off the
  // first jumps until it lands on the helmet.
  for (std::optional<int> seed : {std::optional<int>{}, std::optional<int>{1}, std::optional<int>{2},
                                  std::optional<int>{3}, std::optional<int>{4}, std::optional<int>{5}}) {
    SCOPED_TRACE(seed ? "seed " + std::to_string(*seed) : "the scene's seed");
    RiderCourse r(seed);
    r.start();
    r.run.clearEvents();
    r.setHeld(true);
    ASSERT_TRUE(r.run.runUntil([&] { return r.over(); }, 60)) << "still driving after a minute, at " << r.metres() << " m";
    EXPECT_EQ(countOf(r.run.logLines(), "Game Over"), 1);
    EXPECT_EQ(r.run.timeScale(), 0);
    for (const std::string& call : r.run.adCalls()) EXPECT_EQ(call.rfind("show", 0), std::string::npos) << call;
    EXPECT_GT(r.metres(), 20) << "it got past the flat start";
    EXPECT_EQ(r.run.label("Canvas/GameOver/Card/Distance"), "Distance " + std::to_string(r.metres()) + " m");
  }
}

TEST(RiderCourse, ACarefulDriverGoesPast3000MetresOnGroundThatKeepsComing) {
  RiderCourse r;
  r.start();
  r.run.frames(1);
  const std::size_t atStart = r.run.world().objectCount();
  const float startEdge = r.course()->backEdge();
  std::size_t most = atStart;
  int frames = 0;
  while (r.metres() < 3200 && r.playSeconds() < 420 && !r.over()) {
    r.carefulFrame();
    if (++frames % 30 != 0) continue;
    most = std::max(most, r.run.world().objectCount());
    // Ground under the buggy and far ahead of it, none far behind it.
    float x = r.car()->position().x;
    ASSERT_GE(r.course()->frontEdge(), x + 40) << "at x " << x;
    ASSERT_TRUE(r.course()->backEdge() <= x - 20 || r.course()->backEdge() == startEdge) << "at x " << x;
    // Behind: the ground kept plus at most one piece (pieces end where the ground runs
    // straight, so some are longer).
    ASSERT_GE(r.course()->backEdge(), x - 30 - 5 * 24) << "old ground kept at x " << x;
    ASSERT_LE(r.course()->piecesLaid(), 8u);
    ASSERT_TRUE(engine::Physics2D::raycast(r.run.world(), {x, r.car()->position().y + 50}, {0, -1}, 200))
        << "nothing under the buggy at x " << x;
  }
  EXPECT_FALSE(r.over()) << "crashed at " << r.metres() << " m after " << r.playSeconds() << " s";
  EXPECT_GE(r.metres(), 3200) << "after " << r.playSeconds() << " s";
  EXPECT_LE(most, atStart + 30) << "the scene grows as the course goes on";
  GameObject* wall = r.run.find("BackWall");
  EXPECT_FLOAT_EQ(wall->position().x, r.course()->backEdge()) << "the wall stands where the ground kept begins";
  EXPECT_NEAR(wall->position().y, r.course()->heightAt(wall->position().x), 1e-4f);
  for (GameObject* piece : r.run.find("Course")->children())
    EXPECT_GT(piece->position().x, 2900) << "a piece left from far back";
}

TEST(RiderCourse, TheWallAtTheStartStopsTheBuggyRollingBack) {
  RiderCourse r;
  r.start();
  r.run.seconds(1);
  GameObject* wall = r.run.find("BackWall");
  ASSERT_LT(wall->position().x, r.car()->position().x);
  EXPECT_EQ(wall->position().x, r.course()->backEdge());
  r.body()->setVelocity({-8, 0});
  r.run.seconds(3);
  EXPECT_GT(r.car()->position().x, wall->position().x);
  EXPECT_GT(r.car()->position().y, 0) << "on the ground, not through it";
  EXPECT_FALSE(r.over());
}

TEST(RiderCourse, GettingOffTheCourseEndsTheGameOnce) {
  struct Case {
    const char* name;
    float dx, dyFromGround;  // where the buggy is put, from the ground 20 m in
  };
  for (const Case& c : {Case{"below the ground", 20, -10}, Case{"behind the wall", -30, 2}}) {
    SCOPED_TRACE(c.name);
    RiderCourse r;
    r.start();
    r.run.seconds(1);
    r.run.clearEvents();
    float x = r.course()->backEdge() + c.dx;
    r.car()->setPosition({x, r.course()->heightAt(x) + c.dyFromGround, 0});
    r.car()->setRotation(Quat::zRotation(0));
    r.body()->setVelocity({0, 0});
    r.run.frames(3);
    EXPECT_TRUE(r.over());
    EXPECT_EQ(r.run.timeScale(), 0);
    r.run.frames(30);
    EXPECT_EQ(countOf(r.run.logLines(), "Game Over"), 1);
    for (const std::string& call : r.run.adCalls()) EXPECT_EQ(call.rfind("show", 0), std::string::npos) << call;
  }
}

TEST(RiderCourse, TheHudShowsTheFarthestDistanceFromTheStart) {
  RiderCourse r;
  EXPECT_EQ(r.run.label("Canvas/HUD/Distance"), "0");
  r.start();
  float startX = r.car()->position().x;
  r.setHeld(true);
  r.run.seconds(4);
  r.setHeld(false);
  r.run.frames(1);
  int far = r.metres();
  EXPECT_EQ(far, static_cast<int>(std::floor(r.car()->position().x - startX)));
  EXPECT_GT(far, 10);
  // Rolled back, the buggy keeps the distance it reached.
  Vec3 at = r.car()->position();
  r.car()->setPosition({at.x - 6, r.course()->heightAt(at.x - 6) + 1.2f, 0});
  r.car()->setRotation(Quat::zRotation(0));
  r.body()->setVelocity({0, 0});
  r.run.frames(10);
  EXPECT_EQ(r.metres(), far);
}

TEST(RiderCourse, DistanceSignsStandEveryHundredMetresOfTheCourseLaid) {
  RiderCourse r;
  r.start();
  float startX = r.car()->position().x;
  // Moved along the course in jumps, the buggy finds a sign at every hundred metres.
  for (int m = 100; m <= 600; m += 100) {
    float x = startX + static_cast<float>(m) - 30;
    r.car()->setPosition({x, r.course()->heightAt(x) + 3, 0});
    r.car()->setRotation(Quat::zRotation(0));
    r.body()->setVelocity({0, 0});
    r.run.frames(2);
    bool found = false;
    for (GameObject* piece : r.run.find("Course")->children())
      if (GameObject* marker = piece->find("Marker"); marker && std::abs(marker->position().x - (startX + m)) < 0.01f) {
        found = true;
        EXPECT_NEAR(marker->position().y, r.course()->heightAt(startX + m), 1e-4f);
        EXPECT_EQ(marker->find("Sign")->getComponent<engine::TextLabel>()->text(), std::to_string(m) + " m");
      }
    EXPECT_TRUE(found) << m << " m";
  }
}

}  // namespace
