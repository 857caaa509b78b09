// The colour-switch jumper played headless through its real scene, with real 2D physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/arcade/colorswitch/colorswitch_components.h"
#include "game/arcade/colorswitch/player.h"
#include "game/arcade/colorswitch/rotator_cs.h"
#include "game/shared/shared_components.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/game_run.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::test::countOf;
using engine::test::GameRun;

// Drives the jumper by taps and by placing the ball directly on arcs, colour changers or free
// space, then checks velocity, tags, log lines, ad requests and the time scale. The scene opens
// frozen, and the press that starts it also makes the ball jump. Tests that place the ball or need
// a clear path stop the rings after the start, because a turning arc could move away or end the
// game. A reload brings back the scene's own state, so those preparations hold only until a
// restart.
const std::vector<std::string> kColors = {"Cyan", "Yellow", "Magenta", "Pink"};

class ColorSwitchGame : public ::testing::Test {
 protected:
  // The seed is handed to the run and defaults to 1. Both ads are set as cached for all tests,
  // since a game over asks for one of them and a restart for the other.
  explicit ColorSwitchGame(std::uint64_t seed = 1)
      : run("colorswitch", {registerColorSwitchComponents, registerSharedComponents}, {}, seed) {
    run.ads().setCached("Default");
    run.ads().setCached("Level Complete");
    run.ads().setShowConsumes(false);
  }

  GameObject* ball() { return run.find("Player"); }
  game::Player* player() { return ball()->getComponent<game::Player>(); }
  engine::Rigidbody2D* body() { return ball()->getComponent<engine::Rigidbody2D>(); }
  float timeScale() { return run.timeScale(); }
  float cameraY() { return run.find("Main Camera")->position().y; }

  void start() { run.click("StartButton"); }

  // The world centre of an arc of the first ring: the middle of its outline.
  Vec3 arcCentre(const std::string& arc) {
    // The outline runs along the outer edge and then back along the inner one, so the points at
    // one quarter and three quarters are the middles of the two edges. With 40 points these are 10
    // and 30, and their average lies inside the band. The result is in world space and follows the
    // ring's present angle.
    GameObject* o = run.world().findPath("Ring0/" + arc);
    const auto& pts = o->getComponent<engine::SpriteRenderer>()->points;
    Vec2 outerMid = pts[pts.size() / 4];
    Vec2 innerMid = pts[3 * pts.size() / 4];
    Vec2 mid{(outerMid.x + innerMid.x) / 2, (outerMid.y + innerMid.y) / 2};
    return o->transformPoint({mid.x, mid.y, 0});
  }
  // Holds the rings still, so the ball can be put on an arc that stays where it was.
  void stopRings() {
    // With speed 0 a ring keeps the angle it has reached, so a position worked out from an arc
    // stays on that arc in the frames that follow.
    for (game::RotatorCS* r : run.world().findComponents<game::RotatorCS>()) r->speed = 0;
  }
  // Puts the ball on the arc (a jump, not a sweep) and lets physics report what it touches.
  void landOn(const std::string& arc) {
    Vec3 at = arcCentre(arc);
    // The old velocity is cleared so that it cannot carry the ball off the arc. Two frames are
    // 0.033 s, enough for at least one physics step of 0.02 s to report the contact.
    body()->setVelocity({0, 0});
    ball()->setPosition(at);
    run.frames(2);
  }
  std::string arcTag(const std::string& arc) { return run.world().findPath("Ring0/" + arc)->tag(); }

  GameRun run;
};

TEST_F(ColorSwitchGame, OpensFrozenBehindTheMenuAndPlayRunsTime) {
  run.seconds(2);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  float y = ball()->position().y;
  start();
  EXPECT_FALSE(run.shown("Canvas/MainMenu"));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  // The press on PLAY was also a tap for the ball: it rises as time starts.
  run.frames(10);
  EXPECT_GT(ball()->position().y, y + 0.5f);
}

TEST_F(ColorSwitchGame, APressWhileFrozenSetsTheJumpThatTimeThenCarriesOut) {
  run.frames(2);
  run.tap(360, 1100);  // on the menu's dim background, not the button
  EXPECT_EQ(timeScale(), 0);
  // No physics step runs at time scale 0, so gravity has not touched the new velocity and it can
  // be compared exactly. The tests with running time need a tolerance.
  Vec2 v = body()->velocity();
  EXPECT_FLOAT_EQ(v.x, 0);
  EXPECT_FLOAT_EQ(v.y, player()->jumpForce);
}

TEST_F(ColorSwitchGame, ATapOrJumpReplacesTheVelocityWithJumpForceUp) {
  start();
  stopRings();
  for (bool useJumpButton : {false, true}) {
    // Starting sideways and downwards shows that the jump replaces the velocity: adding to it
    // would leave x at 3 and y at six below the jump force.
    body()->setVelocity({3, -6});
    if (useJumpButton) {
      run.world().input().queue({engine::InputEvent::Kind::ButtonDown, {}, "Jump"});
      run.frames(1);
      run.world().input().queue({engine::InputEvent::Kind::ButtonUp, {}, "Jump"});
      run.frames(1);
    } else {
      run.tap(360, 900);
    }
    Vec2 v = body()->velocity();
    EXPECT_FLOAT_EQ(v.x, 0) << "jump button " << useJumpButton;
    // One fixed step of gravity may already have acted on the new upward speed.
    EXPECT_NEAR(v.y, player()->jumpForce, 1.0f) << "jump button " << useJumpButton;
    EXPECT_GT(v.y, 0);
  }
}

TEST_F(ColorSwitchGame, APressHeldOverManyFramesGivesOneJump) {
  start();
  stopRings();
  body()->setVelocity({0, -6});
  run.world().input().queue({engine::InputEvent::Kind::PointerDown, {360, 900}, {}});
  run.frames(1);
  EXPECT_NEAR(body()->velocity().y, player()->jumpForce, 1.0f);
  // Held for a third of a second: gravity takes its share of the one jump.
  const int held = 20;
  run.frames(held);
  // The measurement below means something only if the pointer is still down and time still runs,
  // so either failure stops the test here.
  ASSERT_TRUE(run.world().input().pointerHeld());
  ASSERT_EQ(timeScale(), 1) << "the ball met a ring while held";
  // Gravity's y is negative when it points down, so the sign is turned to make the pull a positive
  // loss of speed per second.
  float pull = -engine::Physics2D::of(run.world())->gravity().y * body()->gravityScale();
  // Over 20 frames the ball should lose a third of the pull, and the tolerance is 30 percent of
  // that loss. A jump repeated on each frame would keep the speed near the jump force, outside
  // this range.
  EXPECT_NEAR(body()->velocity().y, player()->jumpForce - pull * held / 60.0f, 0.3f * pull * held / 60.0f);
  run.world().input().queue({engine::InputEvent::Kind::PointerUp, {360, 900}, {}});
  run.frames(1);
}

TEST_F(ColorSwitchGame, TheBallPassesItsOwnColourAndDiesOnAnother) {
  start();
  stopRings();
  std::string own = arcTag("Arc0");
  // The ball takes the first arc's tag as its colour, so the check works whichever colours the
  // scene gives the ring.
  player()->currentColor = own;
  run.clearEvents();
  landOn("Arc0");
  EXPECT_EQ(countOf(run.logLines(), "GAME OVER!"), 0);
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 1);

  std::string other = arcTag("Arc1");
  // If the two arcs shared a tag, the second landing would be harmless and the checks after it
  // would fail for the wrong reason.
  ASSERT_NE(other, own);
  landOn("Arc1");
  EXPECT_EQ(countOf(run.logLines(), "GAME OVER!"), 1);
  EXPECT_TRUE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(countOf(run.adCalls(), "show Default"), 1);
}

TEST_F(ColorSwitchGame, AColourChangerVanishesAndRecolours) {
  start();
  stopRings();
  GameObject* changer = run.find("ColorChanger0");
  ASSERT_NE(changer, nullptr);
  body()->setVelocity({0, 0});
  ball()->setPosition(changer->position());
  run.frames(2);
  // The changer is looked up again by name, because the pointer taken before the contact must not
  // be used once the object is gone.
  EXPECT_EQ(run.find("ColorChanger0"), nullptr);
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(countOf(run.logLines(), "GAME OVER!"), 0);
  std::string c = player()->currentColor;
  // The new colour is only checked to be one of the four. It may equal the old one, so a test for
  // a change would fail now and then.
  EXPECT_NE(std::find(kColors.begin(), kColors.end(), c), kColors.end()) << c;
}

TEST_F(ColorSwitchGame, RandomColoursCoverAllFourAndTintTheBall) {
  run.frames(1);
  game::Player* p = player();
  // The order must match kColors, because the position found there is used as the index here.
  // Yellow, for example, is at 1 in both.
  const engine::Color* tints[] = {&p->colorCyan, &p->colorYellow, &p->colorMagenta, &p->colorPink};
  std::set<std::string> seen;
  bool repeated = false;
  std::string last = p->currentColor;
  for (int i = 0; i < 60; ++i) {
    p->SetRandomColor();
    seen.insert(p->currentColor);
    if (p->currentColor == last) repeated = true;
    last = p->currentColor;
    auto at = std::find(kColors.begin(), kColors.end(), p->currentColor);
    ASSERT_NE(at, kColors.end());
    const engine::Color& want = *tints[at - kColors.begin()];
    const engine::Color& got = ball()->getComponent<engine::SpriteRenderer>()->color;
    EXPECT_EQ(got.r, want.r);
    EXPECT_EQ(got.g, want.g);
    EXPECT_EQ(got.b, want.b);
  }
  // If the four colours are equally likely, the chance that 60 draws miss any of them is about 4 x
  // 0.75^60, or roughly one in ten million.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_TRUE(repeated) << "a new colour may equal the old one";
}

TEST_F(ColorSwitchGame, FallingOntoTheDestroyerAsksTheAdTwiceAndLogsOnce) {
  start();
  // No more taps: the ball falls out of the view onto the Destroyer under the camera.
  ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/GameOver"); }, 10));
  EXPECT_EQ(countOf(run.logLines(), "GAME OVER!"), 1);
  // This way of losing asks for the ad twice but logs once, unlike a touch of a wrong arc, which
  // asks once.
  EXPECT_EQ(countOf(run.adCalls(), "show Default"), 2);
  EXPECT_EQ(timeScale(), 0);
}

TEST_F(ColorSwitchGame, TheCameraRisesWithTheBallAndNeverGoesDown) {
  start();
  stopRings();
  float highestBall = ball()->position().y;
  float lastCamera = cameraY();
  // Climb for a while (the rings are held still and the ball is kept between them), then stop.
  for (int frame = 0; frame < 240; ++frame) {
    // Taps fall on passes 0, 20, 40, 60, 80 and 100. From pass 120 on the ball is left to fall,
    // which is when a camera that simply copied its height would go down.
    if (frame < 120 && frame % 20 == 0) run.tap(360, 900); else run.frames(1);
    EXPECT_GE(cameraY(), lastCamera - 1e-5f) << "frame " << frame;
    lastCamera = cameraY();
    highestBall = std::max(highestBall, ball()->position().y);
    if (run.shown("Canvas/GameOver")) break;
  }
  EXPECT_NEAR(lastCamera, highestBall, 0.2f);
  // A ball and a camera that both stayed near the start would pass the comparison above, so this
  // makes sure that the climb took place.
  EXPECT_GT(lastCamera, 0.5f);
}

TEST_F(ColorSwitchGame, RingsTurnAtTheirSpeedInScaledTime) {
  run.frames(1);
  GameObject* ring = run.find("Ring0");
  float speed = ring->getComponent<game::RotatorCS>()->speed;
  float before = ring->zRotation();
  run.seconds(1);  // frozen: the ring stands still
  EXPECT_NEAR(ring->zRotation(), before, 1e-3f);
  start();
  float startAngle = ring->zRotation();
  run.frames(30);
  // The remainder folds the difference into -180 to 180 degrees, so a turn from 350 to 10 counts
  // as 20 and not -340. It holds for less than half a turn in the half second measured.
  float turned = std::remainder(ring->zRotation() - startAngle, 360.0f);
  EXPECT_NEAR(turned, speed * 0.5f, 1.0f);
}

TEST_F(ColorSwitchGame, RestartReloadsTheSceneByIndexAndAsksTheLevelCompleteAdEveryTime) {
  start();
  ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/GameOver"); }, 10));
  for (int round = 0; round < 2; ++round) {
    // Clearing the events in each round makes the count of 1 belong to this press alone, so the
    // second round shows that the ad is asked for again.
    run.clearEvents();
    run.click("RestartButton");
    EXPECT_EQ(countOf(run.adCalls(), "show Level Complete"), 1) << "round " << round;
    EXPECT_TRUE(run.shown("Canvas/MainMenu"));
    EXPECT_FALSE(run.shown("Canvas/GameOver"));
    EXPECT_EQ(run.world().activeSceneIndex(), 0);
    EXPECT_EQ(timeScale(), 0);
    start();
    // Playing on until the next game over puts the restart button back on screen for the following
    // round.
    ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/GameOver"); }, 10));
  }
}

}  // namespace
