// The bottle game played headless through its real scene, with real 2D physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/arcade/bottle/bottle_components.h"
#include "game/arcade/bottle/bottle_movement.h"
#include "game/arcade/bottle/destroyer.h"
#include "game/arcade/bottle/spawn1.h"
#include "game/shared/shared_components.h"
#include "platform/core/camera.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/button.h"
#include "tests/support/game_over_card.h"
#include "tests/support/game_run.h"

namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;
using engine::test::countOf;
using engine::test::GameRun;
using engine::test::linesApartOnCard;
using engine::test::playUntilShown;

constexpr float kStep = 0.02f;     // one physics step, seconds
// A bottle's first physics step takes 9.81 × 0.02, about 0.196, off its upward speed. The throw
// test allows for this, because it can read the velocity only once that step has run.
constexpr float kGravity = 9.81f;  // world units per second squared

// Holds a seeded run of the scene. The helpers look objects up afresh at each call and keep no
// copies of score, lives or count, so they still work after a restart has reloaded the scene. The
// one thing kept is bottleTemplate, which stopThrowing has to fill before dropTogether can spawn
// from it.
class BottleGame : public ::testing::Test {
 protected:
  explicit BottleGame(std::uint64_t seed = 1)
      : run("bottle", {registerBottleComponents, registerSharedComponents}, {}, seed) {}

  std::vector<GameObject*> bottles() { return run.world().findObjectsWithTag("Obstacles"); }
  float timeScale() { return run.timeScale(); }
  std::string score() { return run.label("Canvas/HUD/Score"); }
  // Dereferences the lookup unchecked, so it needs a loaded scene with an object named Floor that
  // carries a Destroyer.
  game::Destroyer* floor() { return run.find("Floor")->getComponent<game::Destroyer>(); }
  bool lifeShown(int k) { return run.shown("Canvas/HUD/Lives/L" + std::to_string(k)); }
  std::vector<bool> lives() { return {lifeShown(1), lifeShown(2), lifeShown(3)}; }

  void start() { run.click("StartButton"); }
  bool runUntil(const std::function<bool()>& done, float seconds) { return run.runUntil(done, seconds); }
  // Frames until a bottle is thrown; the newest one, or null.
  GameObject* nextBottle(float seconds = 6) {
    return run.nextNew([&] { return bottles(); }, seconds);
  }
  // Taps the bottle where it is now; it moves a fraction of its size before the press.
  void tapBottle(GameObject* bottle) {
    run.tapOn(bottle);
  }
  // No crate throws any more: the test places its own bottles.
  void stopThrowing() {
    // Takes the template of the one crate findComponent returns and uses it for every bottle
    // placed later, whichever crate would have thrown it.
    bottleTemplate = run.world().findComponent<game::Spawn1>()->Bottle;
    for (auto* s : run.world().findComponents<game::Spawn1>()) s->setEnabled(false);
  }
  // Puts copies of the bottle template over the floor at these x, all at rest at the same
  // height, so they land in the same physics step.
  void dropTogether(const std::vector<float>& xs) {
    std::vector<GameObject*> made;
    // The lambda holds `made` and `xs` by reference, so it must run before this function returns.
    // The frame that follows runs it, and only then does `made` have anything in it.
    run.runtime().post([&] {
      for (float x : xs) made.push_back(run.world().spawn(bottleTemplate, {x, -3, 0}));
    });
    run.frames(1);  // their own start throws them; take that back
    // The frame has already set each bottle moving, so height, rotation and both velocities are
    // all put back. One left with a different height or speed would land in another step and spoil
    // the tests that need a tie.
    for (GameObject* b : made) {
      auto* rb = b->getComponent<Rigidbody2D>();
      rb->setPosition({b->position().x, -3});
      rb->setRotation(0);
      rb->setVelocity({0, 0});
      rb->setAngularVelocity(0);
    }
  }
  float lostCount() { return floor()->count; }

  GameRun run;
  engine::TemplateRef bottleTemplate;
};

TEST_F(BottleGame, OpensFrozenOnTheStartMenuAndThrowsNothingUntilStarted) {
  // The time scale is 0 here, so game time stands still while the frames go by, and the crates'
  // intervals never run out.
  run.seconds(8);  // longer than any crate's interval
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(run.shown("Canvas/StartMenu"));
  EXPECT_FALSE(run.shown("Canvas/HUD"));
  EXPECT_TRUE(bottles().empty());

  start();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(run.shown("Canvas/StartMenu"));
  EXPECT_TRUE(run.shown("Canvas/HUD"));
  EXPECT_EQ(score(), "0");
  EXPECT_EQ(lives(), (std::vector<bool>{true, true, true}));
  EXPECT_NE(nextBottle(), nullptr);
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(BottleGame, EachCrateThrowsOneBottleFromItsSpotEveryIntervalOfPlay) {
  start();
  std::vector<game::Spawn1*> crates = run.world().findComponents<game::Spawn1>();
  ASSERT_EQ(crates.size(), 3u);
  game::Spawn1* first = *std::min_element(crates.begin(), crates.end(), [](auto* a, auto* b) {
    return a->RespawnTime < b->RespawnTime;
  });
  // Returns as soon as the first bottle shows, so the clock can be held against the interval. The
  // allowance of 2.5 / 60 is about 0.042 s, two and a half frames.
  GameObject* bottle = nextBottle();
  ASSERT_NE(bottle, nullptr);
  // The first bottle comes one interval after the start, from the quickest crate, upright.
  EXPECT_NEAR(run.world().time().time(), first->RespawnTime, 2.5f / 60);
  EXPECT_NEAR(bottle->position().x, first->gameObject().position().x, 1e-4);
  EXPECT_NEAR(bottle->zRotation(), 0, 1e-3);
  // Ties the bottle to this crate: its own counter has gone up by exactly one.
  EXPECT_EQ(first->count, 1);
}

class BottleThrow : public BottleGame, public ::testing::WithParamInterface<std::uint64_t> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so GetParam() can already be used
  // here to seed the run.
  BottleThrow() : BottleGame(GetParam()) {}
};

TEST_P(BottleThrow, ImpulseIs10To13AndTheSpinIsGivenTwiceHalfASecondApart) {
  start();
  stopThrowing();
  std::set<int> forces;
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE(n);
    GameObject* bottle = nullptr;
    // Spawned by hand with the crates off, so that no other bottle can knock this one and change
    // its speed or spin.
    run.runtime().post([&] { bottle = run.world().spawn(bottleTemplate, {0, -4.1f, 0}); });
    run.frames(1);
    ASSERT_NE(bottle, nullptr);
    // Tells later whether the object still exists, which the raw pointer cannot do.
    engine::ObjectRef ref(bottle);
    auto* move = bottle->getComponent<game::BottleMovement>();
    auto* rb = bottle->getComponent<Rigidbody2D>();
    rb->setAngularDrag(0);  // so the two spins add up exactly
    // The throw happens before the bottle's first physics step; stop right after that step.
    ASSERT_TRUE(runUntil([&] { return bottle->position().y > -4.1f; }, 0.1f));
    EXPECT_GE(move->force, 10);
    EXPECT_LE(move->force, 13);
    // Only a whole number equals its own floor, so the cast below loses nothing.
    EXPECT_EQ(move->force, std::floor(move->force));
    forces.insert(static_cast<int>(move->force));
    // An impulse: the whole change of momentum at once, less one step of gravity.
    EXPECT_NEAR(rb->velocity().y, move->force / rb->mass() - kGravity * kStep, 1e-3);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-4);
    float firstSpin = rb->angularVelocity();
    // The spin may go either way, hence the absolute value. The checks below are relative to it,
    // and with no spin at all they would pass for nothing, since twice 0 is still 0.
    EXPECT_GT(std::abs(firstSpin), 50) << "the spin at the throw, degrees per second";

    double thrownAt = run.world().time().time();
    // Stops 0.05 s short of the half second. The result is ignored, as the spin check that follows
    // decides.
    runUntil([&] { return run.world().time().time() >= thrownAt + 0.45; }, 1);
    EXPECT_NEAR(rb->angularVelocity(), firstSpin, 2e-3 * std::abs(firstSpin)) << "no second spin before half a second";
    // One and a half times the first spin lies between the single and the double, so the wait ends
    // when the second spin arrives. If it never does, the wait runs out and the next check fails.
    runUntil([&] { return std::abs(rb->angularVelocity()) > 1.5f * std::abs(firstSpin); }, 0.2f);
    EXPECT_NEAR(rb->angularVelocity(), 2 * firstSpin, 2e-3 * std::abs(firstSpin)) << "the same spin once more";
    run.seconds(0.3f);
    EXPECT_NEAR(rb->angularVelocity(), 2 * firstSpin, 2e-3 * std::abs(firstSpin)) << "and no more";
    if (ref) run.world().destroyNow(bottle);
  }
  EXPECT_GE(forces.size(), 2u) << "the impulse is drawn anew for every bottle";
}

// Each seed runs the whole test once: 3 seeds of 6 throws make 18 throws.
INSTANTIATE_TEST_SUITE_P(Seeds, BottleThrow, ::testing::Values(1u, 7u, 42u));

TEST_F(BottleGame, EveryImpulseValueComesUpAndNoOther) {
  start();
  std::set<int> forces;
  // Were the four values equally likely, 24 draws would miss one of them about 0.4% of the time (4
  // × 0.75^24). The fixture's fixed seed keeps the draws from changing between runs.
  for (int n = 0; n < 24; ++n) {
    GameObject* bottle = nextBottle();
    ASSERT_NE(bottle, nullptr);
    run.frames(1);
    // Read a frame after the bottle appears, so that its force has been drawn. The cast would hide
    // a fraction, which the throw test rules out.
    forces.insert(static_cast<int>(bottle->getComponent<game::BottleMovement>()->force));
    tapBottle(bottle);  // keeps the game going
  }
  EXPECT_EQ(forces, (std::set<int>{10, 11, 12, 13}));
}

TEST_F(BottleGame, ThreeSmashedBottlesShow30AndCostNoLife) {
  start();
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    GameObject* bottle = nextBottle();
    ASSERT_NE(bottle, nullptr);
    run.seconds(0.5f);
    engine::ObjectRef ref(bottle);
    tapBottle(bottle);
    EXPECT_FALSE(ref) << "the tapped bottle is gone";
    EXPECT_EQ(score(), std::to_string(10 * n));
  }
  // The smashed bottles never reach the floor.
  run.seconds(3);
  // Covers bottles thrown since the third smash too: none of them may have landed in these three
  // seconds either.
  EXPECT_EQ(lostCount(), 0);
  EXPECT_EQ(lives(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(BottleGame, GameOverCardShowsTheScoreTheHudShowed) {
  start();
  for (int n = 0; n < 2; ++n) {
    GameObject* bottle = nextBottle();
    ASSERT_NE(bottle, nullptr);
    tapBottle(bottle);
  }
  std::string hud;
  // Nothing is tapped from here on, so the bottles drop until the game ends. `hud` comes back with
  // the score the HUD showed in play, two bottles at 10 each.
  ASSERT_TRUE(playUntilShown(run, "Canvas/GameOver", "Canvas/HUD/Score", hud, 20));
  EXPECT_EQ(hud, "20");
  EXPECT_EQ(run.label("Canvas/GameOver/Card/Score"), "Score 20");
  EXPECT_TRUE(linesApartOnCard(run, "Canvas/GameOver/Card"));
}

TEST_F(BottleGame, SmashedBottleBurstsIntoPiecesThatClearAway) {
  start();
  GameObject* bottle = nextBottle();
  ASSERT_NE(bottle, nullptr);
  run.seconds(0.4f);
  // Copied before the tap, because the tap destroys the bottle and its pointer must not be used
  // afterwards.
  Vec3 at = bottle->position();
  tapBottle(bottle);
  GameObject* shards = run.find("Shards");
  ASSERT_NE(shards, nullptr);
  EXPECT_FALSE(shards->children().empty());
  EXPECT_NEAR(shards->position().x, at.x, 0.5f) << "where the bottle was";
  EXPECT_NEAR(shards->position().y, at.y, 0.5f);
  run.seconds(1);
  EXPECT_EQ(run.find("Shards"), nullptr);
}

TEST_F(BottleGame, BottleKnockedOutOfTheViewIsRemovedAndCostsNoLife) {
  start();
  stopThrowing();
  GameObject* bottle = nullptr;
  run.runtime().post([&] { bottle = run.world().spawn(bottleTemplate, {0, 0, 0}); });
  run.frames(2);
  engine::ObjectRef ref(bottle);
  // Set after the bottle's own throw, which would otherwise add to it. In one second it goes 25
  // units sideways but ends only about 0.9 below its start (4 - 9.81 / 2), so it leaves by the
  // side and not through the floor.
  bottle->getComponent<Rigidbody2D>()->setVelocity({25, 4});
  run.seconds(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(lostCount(), 0);
  EXPECT_EQ(lives(), (std::vector<bool>{true, true, true}));
}

TEST_F(BottleGame, LostBottlesHideTheIconsInOrderAndTheFourthEndsTheGameOnce) {
  run.ads().setCached("Default");
  start();
  std::vector<std::vector<bool>> expected = {
      {false, true, true}, {false, false, true}, {false, false, false}};
  for (int lost = 1; lost <= 3; ++lost) {
    SCOPED_TRACE(lost);
    // Waits for the exact count, so two bottles landing in one step would jump past it and fail
    // here. That case has its own test below.
    ASSERT_TRUE(runUntil([&] { return lostCount() == lost; }, 8));
    run.frames(1);
    EXPECT_EQ(lives(), expected[lost - 1]);
    EXPECT_FALSE(run.shown("Canvas/GameOver"));
    EXPECT_EQ(timeScale(), 1);
  }
  // Drops what was recorded so far, so the exact log and advert counts below belong to the game
  // over alone.
  run.clearEvents();
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 8));
  EXPECT_EQ(lostCount(), 4);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(run.logLines(), (std::vector<std::string>{"Ads Played"}));
  EXPECT_EQ(countOf(run.adCalls(), "cached? Default yes"), 1);
  EXPECT_EQ(countOf(run.adCalls(), "show Default"), 1);
  // Adds up both possible answers, so the check fails if the other advert is asked about at all,
  // ready or not.
  EXPECT_EQ(countOf(run.adCalls(), "cached? Level Complete yes") +
                countOf(run.adCalls(), "cached? Level Complete no"),
            0);

  run.seconds(2);
  EXPECT_EQ(countOf(run.logLines(), "Ads Played"), 1) << "the game over runs once";
  EXPECT_EQ(countOf(run.adCalls(), "show Default"), 1);
}

TEST_F(BottleGame, BottlesLandingTogetherSkipNoIconAndStillEndTheGame) {
  start();
  stopThrowing();
  dropTogether({-1.2f, 1.2f});
  ASSERT_TRUE(runUntil([&] { return lostCount() > 0; }, 3));
  // The wait ends at the first count above 0, so reading 2 here shows that the count was never
  // seen at 1.
  EXPECT_EQ(lostCount(), 2) << "both landed in one step";
  run.frames(1);
  EXPECT_EQ(lives(), (std::vector<bool>{false, false, true}));

  dropTogether({0});
  ASSERT_TRUE(runUntil([&] { return lostCount() == 3; }, 3));
  run.frames(1);
  EXPECT_EQ(lives(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(run.shown("Canvas/GameOver"));

  // From three straight to five: the fourth never stands alone.
  run.clearEvents();
  dropTogether({-1.2f, 1.2f});
  ASSERT_TRUE(runUntil([&] { return lostCount() > 3; }, 3));
  // 3 + 2 = 5, so a game over that waited for a count of exactly 4 could be missed.
  EXPECT_EQ(lostCount(), 5);
  run.frames(1);
  EXPECT_TRUE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 0);
  run.seconds(1);
  EXPECT_EQ(countOf(run.logLines(), "Ads Played"), 1);
}

TEST_F(BottleGame, GameOverWithNoAdReadyShowsNothingAndStillLogs) {
  start();
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 20));
  EXPECT_EQ(countOf(run.adCalls(), "cached? Default no"), 1);
  EXPECT_EQ(countOf(run.logLines(), "Ads Played"), 1);
  // rfind with position 0 gives 0 only when the text begins with "show", so this rejects every
  // call that shows an advert.
  for (const std::string& call : run.adCalls()) EXPECT_NE(call.rfind("show", 0), 0u) << call;
}

TEST_F(BottleGame, BottlesFrozenBehindTheGameOverPanelCannotBeSmashed) {
  start();
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 20));
  // A bottle still in the air, frozen.
  GameObject* frozen = nullptr;
  for (GameObject* b : bottles())
    if (b->position().y > -2) frozen = b;
  // Whether a bottle is in the air at the end depends on the throws. If none is, one is placed at
  // mid-height, so the test never passes for want of a target.
  if (!frozen) {
    auto* spawner = run.world().findComponent<game::Spawn1>();
    run.runtime().post([&] { frozen = run.world().spawn(spawner->Bottle, {0, 0, 0}); });
    run.frames(1);
  }
  ASSERT_NE(frozen, nullptr);
  engine::ObjectRef ref(frozen);
  Vec3 at = frozen->position();
  tapBottle(frozen);
  run.frames(5);
  EXPECT_TRUE(ref);
  // Exact equality is meant: with time stopped the bottle must not move at all.
  EXPECT_EQ(frozen->position(), at);
  EXPECT_EQ(score(), "0");
}

TEST_F(BottleGame, EveryRestartPressAsksForTheLevelCompleteAdAndTheSceneComesBackFresh) {
  start();
  GameObject* bottle = nextBottle();
  ASSERT_NE(bottle, nullptr);
  tapBottle(bottle);
  ASSERT_EQ(score(), "10");
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 20));
  run.ads().setCached("Level Complete");
  // Keeps the advert ready after it is shown. Otherwise the first press would use it up and the
  // second would not be answered yes.
  run.ads().setShowConsumes(false);
  run.clearEvents();

  // Two presses before the reload takes effect (it waits for the end of the frame).
  run.clickTwiceInOneFrame("RestartButton");
  EXPECT_EQ(countOf(run.adCalls(), "cached? Level Complete yes"), 2);
  EXPECT_EQ(countOf(run.adCalls(), "show Level Complete"), 2);

  EXPECT_TRUE(run.shown("Canvas/StartMenu"));
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(bottles().empty());
  start();
  // The run scored 10 and lost lives before the restart, so these checks would catch any score,
  // count or icon carried over.
  EXPECT_EQ(score(), "0");
  EXPECT_EQ(lostCount(), 0);
  EXPECT_EQ(lives(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

}  // namespace
