// The chaser dodger played headless through its real scene, with real 2D physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/arcade/chaser/chaser_components.h"
#include "game/arcade/chaser/enemy_movement.h"
#include "game/arcade/chaser/player_movement.h"
#include "game/shared/shared_components.h"
#include "platform/input/input_state.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/button.h"
#include "platform/render/text_label.h"
#include "tests/support/game_over_card.h"
#include "tests/support/game_run.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::test::countOf;
using engine::test::GameRun;
using engine::test::linesApartOnCard;
using engine::test::playUntilShown;

// Plays the game through simulated clicks, drags and spawned bullets, and checks its positions,
// labels, log lines and ad requests. The scene opens with time scale 0, so a test presses the
// start button before it measures motion. Bullets that a test fires itself come from the chaser's
// own template, which ties those helpers to a living chaser in the scene. Tests that need a quiet
// field either lengthen the chaser's firing interval or disable its movement component. All
// waiting goes through the run object, which advances whole frames, so results depend on simulated
// time and not on the machine's speed.
class ChaserGame : public ::testing::Test {
 protected:
  ChaserGame() : run("chaser", {registerChaserComponents, registerSharedComponents}) {}

  // Objects are found by name at each call and not kept in fields, because a restart reloads the
  // scene and a pointer taken before it would refer to the old objects.
  GameObject* player() { return run.find("Player"); }
  game::PlayerMovement* ship() { return player()->getComponent<game::PlayerMovement>(); }
  GameObject* chaser() { return run.find("Enemy"); }
  game::EnemyMovement* chase() { return chaser()->getComponent<game::EnemyMovement>(); }
  float timeScale() { return run.timeScale(); }
  std::string score() { return run.label("Canvas/HUD/Score"); }
  std::vector<GameObject*> bullets() { return run.world().findObjectsWithTag("EnemyBullet"); }
  float gap() {
    Vec3 d = player()->position() - chaser()->position();
    return std::hypot(d.x, d.y);
  }
  void start() { run.click("StartButton"); }
  bool runUntil(const std::function<bool()>& done, float seconds) { return run.runUntil(done, seconds); }
  // A bullet from the scene's own template at `at`, turned by `degrees`.
  GameObject* bullet(Vec3 at, float degrees) {
    // A bullet flies along its own -y, so the angle picks the direction: 0 flies down, 180 flies
    // up, and -90 turns (0, -1) into (-1, 0), which is to the left.
    return run.world().spawn(chase()->bullet, at, engine::Quat::zRotation(degrees));
  }
  // One enemy bullet into the player from its right.
  void hitPlayer() {
    Vec3 p = player()->position();
    bullet({p.x + 1.2f, p.y, 0}, -90);
    // Twenty frames are a third of a second, in which a bullet at ten units a second covers about
    // 3.3 units, well over the 1.2 to the player's centre.
    run.frames(20);
  }

  GameRun run;
};

TEST_F(ChaserGame, OpensFrozenAndStartsWithTheControlsAndAScoreOfTen) {
  // Four seconds is longer than the three-second firing interval, so a chaser that ignored the
  // frozen time would already have shot, and the score read after the start would not be 10.
  run.seconds(4);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(run.shown("Canvas/HUD"));
  EXPECT_FALSE(run.shown("Canvas/Controls"));
  Vec3 home = chaser()->position();

  start();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(run.shown("Canvas/MainMenu"));
  EXPECT_TRUE(run.shown("Canvas/HUD"));
  EXPECT_TRUE(run.shown("Canvas/Controls"));
  EXPECT_EQ(score(), "10");
  run.frames(10);
  EXPECT_NE(chaser()->position().y, home.y);  // on its way
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(ChaserGame, TheChaserHalvesItsGapToAStandingPlayerInAbout86StepsAndNeverPassesIt) {
  start();
  chase()->respawnTime = 100;  // it holds its fire while we measure
  player()->setPosition({-2, -5, 0});
  run.frames(2);
  float before = gap();
  long frames = 0;
  // Count the world's own steps: 0.02 s of scaled time each, at 1/60 s a frame.
  double t0 = run.world().time().timePrecise();
  // Halving the gap should take 86 steps of 0.02 s, which is 1.72 s or about 103 frames. The limit
  // of 600 frames ends the loop if the chaser never gets close enough.
  while (gap() > before / 2 && frames < 600) {
    run.frames(1);
    ++frames;
  }
  int stepsRun = static_cast<int>(std::lround((run.world().time().timePrecise() - t0) / 0.02));
  // 86 steps fit a chaser that closes about 0.8 percent of the remaining gap in each step, since
  // 0.992 to the power 86 is roughly 0.5. The distance at the start therefore does not matter,
  // only the ratio.
  EXPECT_NEAR(stepsRun, 86, 2);

  // Long after, it has crept up to the ship, where the ship's body stops it (their radii
  // add up to one unit), and stays on its own side.
  Vec3 start = chaser()->position();
  Vec3 target = player()->position();
  run.seconds(12);
  Vec3 now = chaser()->position();
  EXPECT_NEAR(gap(), 1.0f, 0.05f);
  // Both factors are the offset from the chaser to the player on one axis, now and at the start.
  // The product turns negative only if the chaser has crossed to the other side.
  EXPECT_GE((target.x - now.x) * (target.x - start.x), 0);
  EXPECT_GE((target.y - now.y) * (target.y - start.y), 0);
}

TEST_F(ChaserGame, EveryShotAddsTenToTheScoreHitOrMiss) {
  start();
  player()->setPosition({-3, -5.5f, 0});
  // The log line marks the moment of a shot. The score is read in that same frame, before the
  // bullet can land, so the ten points cannot depend on a hit.
  ASSERT_TRUE(runUntil([&] { return countOf(run.logLines(), "Shoot!!!") == 1; }, 3.2f));
  EXPECT_EQ(score(), "20");
  EXPECT_EQ(chase()->score(), 20);
  ASSERT_TRUE(runUntil([&] { return countOf(run.logLines(), "Shoot!!!") == 2; }, 3.2f));
  EXPECT_EQ(score(), "30");
}

TEST_F(ChaserGame, ItFiresEveryThreeSecondsFromItsMuzzleTurnedTowardsThePlayer) {
  start();
  double t0 = run.world().time().timePrecise();
  ASSERT_TRUE(runUntil([&] { return !bullets().empty(); }, 3.2f));
  EXPECT_NEAR(run.world().time().timePrecise() - t0, 3, 0.04);
  GameObject* shot = bullets().front();
  GameObject* muzzle = run.world().findPath("Enemy/Muzzle");
  Vec3 d = shot->position() - muzzle->position();
  // The wait ends on the first frame that has a bullet, so it must still sit on the muzzle.
  // Letting more frames pass first would make this distance grow.
  EXPECT_LT(std::hypot(d.x, d.y), 1e-3f);
  EXPECT_NEAR(shot->zRotation(), muzzle->zRotation(), 1e-3f);
  // Its -y points from the chaser to the player.
  Vec3 aim = player()->position() - chaser()->position();
  float length = std::hypot(aim.x, aim.y);
  EXPECT_NEAR(-shot->up().x, aim.x / length, 0.02f);
  EXPECT_NEAR(-shot->up().y, aim.y / length, 0.02f);
  // Ten units a second: half a unit in three frames.
  Vec3 before = shot->position();
  run.frames(3);  // before it reaches the player
  Vec3 moved = shot->position() - before;
  EXPECT_NEAR(std::hypot(moved.x, moved.y), 0.5f, 0.01f);
}

struct TouchCase {
  const char* name;
  const char* target;  // object the bullet is fired at, from 1.5 units to its right
};

// Joins the game fixture to a parameter, so that one test body runs once for each kind of object a
// bullet can touch.
class BulletTouch : public ChaserGame, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(BulletTouch, DisappearsAtWhateverItTouches) {
  start();
  chase()->respawnTime = 100;
  chaser()->getComponent<game::EnemyMovement>()->setEnabled(false);  // it stands still
  player()->setPosition({-2, -4.5f, 0});
  run.frames(1);
  Vec3 at;
  if (std::string(GetParam().target) == "EnemyBullet") {
    GameObject* other = bullet({0, -2, 0}, 180);  // flies up, to meet the next one
    ASSERT_NE(other, nullptr);
    at = {0, -1.2f, 0};
  } else {
    at = run.find(GetParam().target)->position();
    at.x += 1.5f;
    // The wall keeps its own x, but the shot is fired at y = -3, which is 1.5 units above the
    // centre of the player placed at y = -4.5.
    if (std::string(GetParam().target) == "WallLeft") at.y = -3;
  }
  // The reference tests false once the bullet has been removed, where a raw pointer would dangle.
  // Against another bullet this one flies down from y = -1.2 to meet the one rising from y = -2.
  engine::ObjectRef shot(bullet(at, std::string(GetParam().target) == "EnemyBullet" ? 0.f : -90.f));
  run.frames(24);
  EXPECT_FALSE(shot) << GetParam().name;
}

// The suffix of each test is its index, because GoogleTest accepts only letters, digits and
// underscores there and the case names contain spaces.
INSTANTIATE_TEST_SUITE_P(Tags, BulletTouch,
                         ::testing::Values(TouchCase{"the player", "Player"}, TouchCase{"a wall", "WallLeft"},
                                           TouchCase{"its own chaser", "Enemy"},
                                           TouchCase{"another bullet", "EnemyBullet"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(ChaserGame, ThreeHitsHideTheLivesAndTheFourthEndsTheGameWithItsAdOnce) {
  run.ads().setCached("Level Complete");
  run.ads().setShowConsumes(false);
  start();
  chase()->setEnabled(false);
  player()->setPosition({-2, -4, 0});
  // Listed in the order they disappear: after the first hit only L3 is hidden, so index k is still
  // shown while k >= hit.
  const char* lives[] = {"Canvas/HUD/Lives/L3", "Canvas/HUD/Lives/L2", "Canvas/HUD/Lives/L1"};
  for (int hit = 1; hit <= 3; ++hit) {
    hitPlayer();
    EXPECT_EQ(ship()->count, hit);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(run.shown(lives[k]), k >= hit) << "hit " << hit;
    EXPECT_EQ(timeScale(), 1);
  }
  hitPlayer();
  EXPECT_TRUE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(countOf(run.logLines(), "++++++"), 1);
  EXPECT_EQ(countOf(run.adCalls(), "show Level Complete"), 1);
  // Frames keep running while time is frozen, so a game over that asked for its ad on each frame
  // would be caught here.
  run.seconds(2);
  EXPECT_EQ(countOf(run.adCalls(), "show Level Complete"), 1);
}

TEST_F(ChaserGame, GameOverCardShowsTheScoreTheHudShowed) {
  start();
  // Standing still, the chaser's own four shots end it.
  std::string hud;
  // The last HUD text comes back in hud, to be compared with the card. The limit of 15 s leaves
  // room for four shots at three-second intervals.
  ASSERT_TRUE(playUntilShown(run, "Canvas/GameOver", "Canvas/HUD/Score", hud, 15));
  EXPECT_GT(std::stoi(hud), 10);
  EXPECT_EQ(run.label("Canvas/GameOver/Card/Score"), "Score " + hud);
  EXPECT_TRUE(linesApartOnCard(run, "Canvas/GameOver/Card"));
}

TEST_F(ChaserGame, RestartAsksForTheDefaultAdOnTheFirstPressOnly) {
  start();
  chase()->setEnabled(false);
  for (int hit = 0; hit < 4; ++hit) hitPlayer();
  ASSERT_TRUE(run.shown("Canvas/GameOver"));
  run.ads().setCached("Default");
  run.ads().setShowConsumes(false);
  run.clearEvents();
  // Both presses arrive before the scene reloads, so they reach the same button and only the first
  // may ask for the ad.
  run.clickTwiceInOneFrame("RestartButton");
  EXPECT_EQ(countOf(run.adCalls(), "show Default"), 1);
  EXPECT_EQ(countOf(run.logLines(), "-----"), 1);
  run.frames(2);
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(ship()->count, 0);
  EXPECT_EQ(run.world().findPath("Canvas/HUD/Score")->getComponent<engine::TextLabel>()->text(), "10");
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(ChaserGame, TheDragJoystickSteersThisShipToo) {
  start();
  chase()->setEnabled(false);
  player()->setPosition({-1, -3, 0});
  auto& in = run.world().input();
  in.queue({engine::InputEvent::Kind::PointerDown, {360, 1000}, {}});
  run.frames(1);
  in.queue({engine::InputEvent::Kind::PointerMove, {410, 1000}, {}});  // half a unit right
  run.frames(1);
  Vec3 from = player()->position();
  double t0 = run.world().time().timePrecise();
  run.frames(30);
  float elapsed = static_cast<float>(run.world().time().timePrecise() - t0);
  // The drag of 50 pixels is half a unit and gives 2.5 units a second, about 1.25 units in 30
  // frames. The tolerance is the travel of one 0.02 s physics step.
  EXPECT_NEAR(player()->position().x - from.x, 2.5f * elapsed, 2.5f * 0.02f + 1e-3f);
  EXPECT_NEAR(player()->position().y, from.y, 1e-4f);
  EXPECT_TRUE(run.shown("JoystickRing"));
}

}  // namespace
