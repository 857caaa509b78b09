// The flip runner played headless through its real scene, with real 2D physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/arcade/flip/flip_components.h"
#include "game/arcade/flip/obs_move.h"
#include "game/arcade/flip/player_controller.h"
#include "game/arcade/flip/spawn.h"
#include "game/shared/shared_components.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/button.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/game_over_card.h"
#include "tests/support/game_run.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::test::countOf;
using engine::test::GameRun;
using engine::test::linesApartOnCard;
using engine::test::playUntilShown;

constexpr float kFlip = 3.3f;  // world units between the two places

// The fixture owns one running copy of the flip scene, and its helpers look objects up by name or
// tag at the moment of the call. That matters across a restart and after a game over: a pointer
// taken earlier may no longer be good, while a fresh call finds what the scene holds now.
class FlipGame : public ::testing::Test {
 protected:
  explicit FlipGame(std::uint64_t seed = 1)
      : run("flip", {registerFlipComponents, registerSharedComponents}, {}, seed) {}

  // Null once the game is over, since the player is removed by the contact that ends it.
  GameObject* player() { return run.find("Player"); }
  game::Spawn* spawner() { return run.find("Spawner")->getComponent<game::Spawn>(); }
  std::vector<GameObject*> obstacles() { return run.world().findObjectsWithTag("Obstacles"); }
  float timeScale() { return run.timeScale(); }
  std::string score() { return run.label("Canvas/HUD/Score"); }
  // Reads through player() without a check, so call it only while the player exists.
  bool flipped() { return player()->getComponent<engine::SpriteRenderer>()->flipY; }

  void start() { run.click("StartButton"); }
  void tap() { run.click("TapArea"); }
  bool runUntil(const std::function<bool()>& done, float seconds) { return run.runUntil(done, seconds); }
  // Frames until a new obstacle appears; it, or null.
  GameObject* nextObstacle(float seconds = 3) {
    return run.nextNew([&] { return obstacles(); }, seconds);
  }
  // Obstacles stop coming: the test places its own.
  void stopSpawning() { spawner()->setEnabled(false); }

  GameRun run;
};

TEST_F(FlipGame, OpensFrozenOnTheStartMenuAndSpawnsNothingUntilStarted) {
  // Other tests get their first obstacle within three seconds of the start, so five are enough to
  // show a spawner that ran on through the frozen time.
  run.seconds(5);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(run.shown("Canvas/HUD"));
  EXPECT_FALSE(run.shown("Canvas/Controls"));
  EXPECT_TRUE(obstacles().empty());

  start();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(run.shown("Canvas/MainMenu"));
  EXPECT_TRUE(run.shown("Canvas/HUD"));
  EXPECT_TRUE(run.shown("Canvas/Controls"));
  // The score opens at 10, not 0, which is why the first spawn shows 20.
  EXPECT_EQ(score(), "10");
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

struct FlipCase {
  const char* name;
  float degrees;  // the player's turn about z
};

class FlipAxis : public FlipGame, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipAxis, OddTapsPutThePlayerAcrossMirroredAndEvenTapsBringItBackUpright) {
  // The -90 case leaves the rotation alone, so it runs with whatever the scene itself sets.
  if (GetParam().degrees != -90) player()->setZRotation(GetParam().degrees);
  start();
  Vec3 home = player()->position();
  // Worked out once, before any tap, so drift over the four taps would show. At -90 degrees the
  // player's up is +x and the far place is 3.3 to the right; at 30 degrees up is (-0.5, 0.87) and
  // the move is about (-1.65, 2.86).
  Vec3 across = home + player()->up() * kFlip;
  for (int taps = 1; taps <= 4; ++taps) {
    SCOPED_TRACE(taps);
    tap();
    bool odd = taps % 2 == 1;
    Vec3 p = player()->position();
    Vec3 want = odd ? across : home;
    EXPECT_NEAR(p.x, want.x, 1e-4);
    EXPECT_NEAR(p.y, want.y, 1e-4);
    EXPECT_EQ(flipped(), odd);
    EXPECT_EQ(player()->getComponent<game::PlayerController>()->tapCount(), taps);
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, FlipAxis,
                         ::testing::Values(FlipCase{"AsInTheScene", -90}, FlipCase{"Upright", 0},
                                           FlipCase{"Tilted", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlipGame, InTheSceneAFlipCrossesTheShaftToTheOtherLane) {
  start();
  float x = player()->position().x;
  tap();
  EXPECT_NEAR(player()->position().x, x + kFlip, 1e-4);
  // Together with the check above this fixes the lanes: x + 3.3 = -x gives x = -1.65, so they lie
  // 1.65 to either side of the middle.
  EXPECT_NEAR(player()->position().x, -x, 1e-3) << "the lanes mirror each other";
}

TEST_F(FlipGame, EverySpawnAddsTenFirstShowing20AndComesAnIntervalApart) {
  start();
  float interval = spawner()->respawnTime;
  double started = run.world().time().timePrecise();
  GameObject* first = nextObstacle();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(score(), "20");
  // The slack is two and a half frames, about 0.04 s, because the obstacle is only noticed on a
  // frame boundary.
  EXPECT_NEAR(run.world().time().timePrecise() - started, interval, 2.5 / 60);
  // Unrotated, at the spawn point.
  Vec3 at = run.find("SpawnPoint")->position();
  EXPECT_NEAR(first->zRotation(), 0, 1e-3);
  EXPECT_NEAR(first->position().x, at.x, 1e-4);
  // The obstacle may already have slid a little by the time it is seen, so y is allowed up to half
  // a unit below the spawn point but not above it.
  EXPECT_LT(first->position().y, at.y + 1e-4);
  EXPECT_GT(first->position().y, at.y - 0.5f);

  ASSERT_NE(nextObstacle(), nullptr);
  EXPECT_EQ(score(), "30") << "it counts spawned obstacles, dodged or not";
}

TEST_F(FlipGame, TemplatesAreDrawnFromTheWholeList) {
  std::set<std::string> seen;
  start();
  player()->setPosition({0, -30, 0});  // out of harm's way
  // If the four templates were equally likely, 24 draws would miss a given one about once in a
  // thousand runs (0.75 to the 24th).
  for (int n = 0; n < 24; ++n) {
    GameObject* o = nextObstacle();
    ASSERT_NE(o, nullptr);
    // The name tells the kind, the collider's side the lane.
    seen.insert(o->name() + (o->getComponent<engine::Collider2D>()->offset().x < 0 ? " left" : " right"));
  }
  // Comparing whole sets also fails on a kind or lane that is not expected.
  EXPECT_EQ(seen, (std::set<std::string>{"Spikes left", "Spikes right", "Saw left", "Saw right"}));
}

TEST_F(FlipGame, ObstaclesSlideAlongTheirOwnDownAxisAtMoveSpeed) {
  start();
  stopSpawning();
  // At 0 degrees the obstacle's down is -y, at 90 degrees it is +x, so a slide along the world's
  // down would fail the second round.
  for (float degrees : {0.0f, 90.0f}) {
    SCOPED_TRACE(degrees);
    GameObject* o = nullptr;
    // The posted call runs inside the next frame, so o stays null until frames(1) has returned.
    run.runtime().post([&] { o = run.world().spawn(spawner()->L1[0], {0, 3, 0}, engine::Quat::zRotation(degrees)); });
    run.frames(1);
    ASSERT_NE(o, nullptr);
    float speed = o->getComponent<game::ObsMove>()->moveSpeed;
    Vec3 from = o->position();
    run.frames(30);
    Vec3 d = o->position() - from;
    // Thirty frames are half a second, so at a speed of 7 the obstacle should move 3.5 units.
    Vec3 want = o->up() * (-speed * 30.0f / 60.0f);
    EXPECT_NEAR(d.x, want.x, 1e-3);
    EXPECT_NEAR(d.y, want.y, 1e-3);
    run.world().destroyNow(o);
  }
}

TEST_F(FlipGame, FirstContactEndsTheGameAtOnce) {
  run.ads().setCached("Level Complete");
  start();
  // Drops what was logged up to here, so the exact comparisons below cover play alone.
  run.clearEvents();
  // Staying put in the left lane, the first left-lane obstacle ends it.
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 10));
  EXPECT_EQ(player(), nullptr) << "the player is gone";
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(run.logLines(), (std::vector<std::string>{"+++++"}));
  EXPECT_EQ(countOf(run.adCalls(), "cached? Level Complete yes"), 1);
  EXPECT_EQ(countOf(run.adCalls(), "show Level Complete"), 1);

  std::string final = score();
  run.seconds(3);
  EXPECT_EQ(score(), final) << "nothing spawns once it is over";
  EXPECT_EQ(countOf(run.logLines(), "+++++"), 1);
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(FlipGame, GameOverCardShowsTheScoreTheHudShowed) {
  start();
  std::string hud;
  ASSERT_TRUE(playUntilShown(run, "Canvas/GameOver", "Canvas/HUD/Score", hud, 10));
  // 10 is the opening score, so anything above it means at least one spawn was counted.
  EXPECT_GT(std::stoi(hud), 10) << "obstacles came before the one that ended it";
  EXPECT_EQ(run.label("Canvas/GameOver/Card/Score"), "Score " + hud);
  EXPECT_TRUE(linesApartOnCard(run, "Canvas/GameOver/Card"));
}

TEST_F(FlipGame, TwoObstaclesTouchedInOneStepEndTheGameOnce) {
  start();
  stopSpawning();
  Vec3 p = player()->position();
  // Both lanes' spikes on top of each other, right at the player.
  run.runtime().post([&] {
    run.world().spawn(spawner()->L1[0], {0, p.y + 0.3f, 0});
    run.world().spawn(spawner()->L1[2], {0, p.y + 0.3f, 0});
  });
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 1));
  run.frames(5);
  EXPECT_EQ(countOf(run.logLines(), "+++++"), 1);
  // No ad was made ready here, so the game over's one question is answered no. A second ending
  // would ask again.
  EXPECT_EQ(countOf(run.adCalls(), "cached? Level Complete no"), 1);
}

TEST_F(FlipGame, ContactWithAnythingElseChangesNothing) {
  start();
  stopSpawning();
  GameObject* o = nullptr;
  Vec3 p = player()->position();
  run.runtime().post([&] { o = run.world().spawn(spawner()->L1[0], {0, p.y + 2, 0}); });
  run.frames(1);
  // Only the tag changes; the collider and the movement stay. The tag must go before the obstacle
  // has slid the 2 units down to the player.
  o->setTag("Untagged");
  run.seconds(1);  // it slides through the player's lane
  EXPECT_NE(player(), nullptr);
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(run.logLines().empty());
}

TEST_F(FlipGame, FlippingAwayDodgesAndTheRunGoesOn) {
  start();
  // A simple player: be in the lane the next obstacle is not in.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    GameObject* me = player();
    ASSERT_NE(me, nullptr) << "caught at frame " << frame;
    GameObject* nearest = nullptr;
    // Picks the lowest obstacle that is not yet more than 0.8 below the player. With the player at
    // -3 and obstacles at -4, -2 and 1, the one at -4 is past and ignored, and -2 is chosen.
    for (GameObject* o : obstacles())
      if (o->position().y > me->position().y - 0.8f && (!nearest || o->position().y < nearest->position().y))
        nearest = o;
    if (nearest) {
      bool obstacleLeft = nearest->getComponent<engine::Collider2D>()->offset().x < 0;
      bool meLeft = me->position().x < 0;
      if (obstacleLeft == meLeft) {
        // The click runs frames of its own, so the loop goes straight back to look at the scene
        // again.
        tap();
        continue;
      }
    }
    run.frames(1);
  }
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  // The opening 10 plus at least eight spawns in eight seconds, so 90 or more.
  EXPECT_GE(std::stoi(score()), 10 + 10 * 8);
}

TEST_F(FlipGame, ObstaclesPastThePlayerLeaveTheScene) {
  start();
  player()->setPosition({0, -30, 0});
  GameObject* first = nextObstacle();
  ASSERT_NE(first, nullptr);
  // The raw pointer must not be used after the obstacle is destroyed; the reference can still be
  // asked whether it lives.
  engine::ObjectRef ref(first);
  run.seconds(2.5f);  // 17 units at 7 a second: through the view and past its bottom edge
  EXPECT_FALSE(ref);
  // Spawning goes on meanwhile, so the count stays small only if old obstacles keep leaving.
  EXPECT_LE(obstacles().size(), 4u);
}

TEST_F(FlipGame, AnEmptyObstacleListSpawnsNothingAndSaysSo) {
  // Emptied while time is still frozen, before the spawner has had a chance to draw from it.
  spawner()->L1.clear();
  run.frames(1);
  start();
  run.seconds(3);
  EXPECT_TRUE(obstacles().empty());
  EXPECT_EQ(score(), "10");
  // Three seconds hold more than one spawn interval, so the message must come once and not at each
  // try. The assertion also guards the index below.
  ASSERT_EQ(run.errors().size(), 1u);
  EXPECT_NE(run.errors()[0].find("Spawn.L1"), std::string::npos) << run.errors()[0];
}

TEST_F(FlipGame, OnlyTheFirstRestartOfASceneAsksForTheDefaultAd) {
  start();
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 10));
  run.ads().setCached("Default");
  // Showing the ad leaves it ready, so a second question would also be answered yes and be
  // counted. The second restart below relies on it too.
  run.ads().setShowConsumes(false);
  run.clearEvents();

  // Both presses land before the old scene is gone, so the same manager gets them and must ignore
  // the second for the ad.
  run.clickTwiceInOneFrame("RestartButton");
  EXPECT_EQ(countOf(run.adCalls(), "cached? Default yes"), 1);
  EXPECT_EQ(countOf(run.adCalls(), "show Default"), 1);
  EXPECT_EQ(countOf(run.logLines(), "-----"), 1);

  // Fresh: menu, frozen, the player back home and upright, the score at its start.
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 0);
  ASSERT_NE(player(), nullptr);
  EXPECT_FALSE(flipped());
  EXPECT_TRUE(obstacles().empty());
  start();
  EXPECT_EQ(score(), "10");

  // The new scene's manager asks again on its own first press.
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 10));
  run.clearEvents();
  run.click("RestartButton");
  EXPECT_EQ(countOf(run.adCalls(), "cached? Default yes"), 1);
  EXPECT_EQ(countOf(run.logLines(), "-----"), 1);
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

}  // namespace
