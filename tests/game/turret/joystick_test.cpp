// The drag joystick, felt through the turret shooter's ship: speed scaled by the drag's
// length up to one unit, direction from the press point, the ring and knob under the
// finger, and the ship kept inside the view.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "tests/game/turret/turret_play.h"

namespace {

using namespace turret_test;

struct DragCase {
  const char* name;
  Vec2 offset;  // world units from the press point
  Vec2 velocity;  // expected, world units per second
};

class JoystickDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(JoystickDrag, MovesAtTheDragsLengthUpToOneUnitTimesSpeed) {
  const DragCase& c = GetParam();
  TurretPlay game;
  game.start();
  game.silenceEnemies();
  game.place(game.player(), {-1, -0.8f, 0});
  game.drag({360, 700}, c.offset);

  Vec3 from = game.player()->position();
  double t0 = game.run.world().time().timePrecise();
  game.run.frames(30);
  Vec3 to = game.player()->position();
  float elapsed = static_cast<float>(game.run.world().time().timePrecise() - t0);
  // Steps fall on their own 0.02 s grid, so the distance may be one step's worth off.
  float slack = std::hypot(c.velocity.x, c.velocity.y) * 0.02f + 1e-3f;
  EXPECT_NEAR(to.x - from.x, c.velocity.x * elapsed, slack) << c.name;
  EXPECT_NEAR(to.y - from.y, c.velocity.y * elapsed, slack) << c.name;

  // Released, it stops where it is.
  game.release();
  Vec3 stopped = game.player()->position();
  game.run.frames(30);
  EXPECT_EQ(game.player()->position().x, stopped.x);
  EXPECT_EQ(game.player()->position().y, stopped.y);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, JoystickDrag,
    ::testing::Values(DragCase{"half a unit right", {0.5f, 0}, {2.5f, 0}},
                      DragCase{"one unit up", {0, 1}, {0, 5}},
                      DragCase{"three units right", {3, 0}, {5, 0}},
                      DragCase{"three units down-left", {-1.8f, -2.4f}, {-3, -4}},
                      DragCase{"half a unit up-left", {-0.3f, 0.4f}, {-1.5f, 2}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Joystick, TheRingSitsAtThePressPointAndTheKnobAtTheDeflectionWhileDragging) {
  TurretPlay game;
  game.start();
  EXPECT_FALSE(game.run.shown("JoystickRing"));
  EXPECT_FALSE(game.run.shown("JoystickKnob"));

  game.drag({360, 700}, {3, 0});  // beyond a unit: the knob stops at the ring's edge
  ASSERT_TRUE(game.run.shown("JoystickRing"));
  ASSERT_TRUE(game.run.shown("JoystickKnob"));
  Vec3 ring = game.run.find("JoystickRing")->position();
  Vec3 knob = game.run.find("JoystickKnob")->position();
  const game::DragJoystick& stick = game.ship()->joystick();
  EXPECT_NEAR(ring.x, stick.pointA.x, 1e-4f);
  EXPECT_NEAR(ring.y, stick.pointA.y, 1e-4f);
  EXPECT_NEAR(ring.x, 0, 1e-4f);  // screen (360, 700) is world (0, -0.6)
  EXPECT_NEAR(ring.y, -0.6f, 1e-4f);
  EXPECT_NEAR(knob.x - ring.x, 1, 1e-4f);
  EXPECT_NEAR(knob.y - ring.y, 0, 1e-4f);

  game.release();
  EXPECT_FALSE(game.run.shown("JoystickRing"));
  EXPECT_FALSE(game.run.shown("JoystickKnob"));
}

TEST(Joystick, TheShipStaysInsideTheViewHoweverLongTheDrag) {
  TurretPlay game;
  game.start();
  game.silenceEnemies();
  game.drag({500, 700}, {-3, -3});
  game.run.seconds(4);
  Vec3 p = game.player()->position();
  float margin = game.ship()->viewMargin;
  EXPECT_NEAR(p.x, -3.6f + margin, 1e-3f);
  EXPECT_NEAR(p.y, -6.4f + margin, 1e-3f);
}

TEST(Joystick, NothingMovesBehindTheStartMenu) {
  TurretPlay game;
  Vec3 home = game.player()->position();
  game.drag({360, 1000}, {0, 2});
  game.run.seconds(1);
  EXPECT_EQ(game.player()->position().x, home.x);
  EXPECT_EQ(game.player()->position().y, home.y);
  EXPECT_FALSE(game.run.shown("JoystickRing"));
}

}  // namespace
