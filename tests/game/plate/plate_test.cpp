// The plate game played headless through its real scene, with real 2D physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/arcade/number_text.h"
#include "game/arcade/plate/controls.h"
#include "game/arcade/plate/plate_components.h"
#include "game/arcade/plate/plate_movement.h"
#include "game/arcade/plate/plate_spawner.h"
#include "game/shared/shared_components.h"
#include "platform/core/camera.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/button.h"
#include "tests/support/game_over_card.h"
#include "tests/support/game_run.h"

namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec3;
using engine::test::countOf;
using engine::test::countStartingWith;
using engine::test::GameRun;
using engine::test::linesApartOnCard;
using engine::test::playUntilShown;

constexpr float kStep = 0.02f;  // one physics step, seconds

// The fixture owns one running copy of the plate scene. Plates come either from the two racks,
// through nextPlate, or from the test itself, through stopSpawning and then place; mixing the two
// would add rack plates, with their log lines and their falls to the floor, to what a test
// measures.
class PlateGame : public ::testing::Test {
 protected:
  explicit PlateGame(std::uint64_t seed = 1)
      : run("plate", {registerPlateComponents, registerSharedComponents}, {}, seed) {}

  // Plates are recognised by their Controls component, not by tag or name, so a body without one,
  // like the crate below, is not counted.
  std::vector<GameObject*> plates() {
    std::vector<GameObject*> out;
    for (auto* c : run.world().findComponents<game::Controls>()) out.push_back(&c->gameObject());
    return out;
  }
  game::PlateSpawner* spawner(const char* name) { return run.find(name)->getComponent<game::PlateSpawner>(); }
  float timeScale() { return run.timeScale(); }
  std::string score() { return run.label("Canvas/HUD/Score"); }

  void start() { run.click("StartButton"); }
  bool runUntil(const std::function<bool()>& done, float seconds) { return run.runUntil(done, seconds); }
  GameObject* nextPlate(float seconds = 4) {
    return run.nextNew([&] { return plates(); }, seconds);
  }
  void tapPlate(GameObject* plate) {
    run.tapOn(plate);
  }
  // No rack puts out plates any more: the test places its own.
  void stopSpawning() {
    spawner("LeftSpawner")->setEnabled(false);
    spawner("RightSpawner")->setEnabled(false);
  }
  // A copy of a rack's template, placed in this frame; `before` may change it before its
  // push, which comes before its first step.
  GameObject* place(const char* spawnerName, Vec3 at, const std::function<void(GameObject*)>& before = {}) {
    GameObject* made = nullptr;
    engine::TemplateRef t = spawner(spawnerName)->plate;
    run.runtime().post([&] {
      made = run.world().spawn(t, at);
      if (before) before(made);
    });
    run.frames(1);
    return made;
  }

  GameRun run;
};

TEST_F(PlateGame, OpensFrozenOnTheStartMenuAndLaunchesNothingUntilStarted) {
  // Both racks put out their first plate within about four seconds of play, so six would show one
  // that ignored the frozen time.
  run.seconds(6);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(run.shown("Canvas/HUD"));
  EXPECT_TRUE(plates().empty());
  // A push writes a log line, so an empty log also shows that no plate was launched and lost
  // again.
  EXPECT_TRUE(run.logLines().empty());

  start();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(run.shown("Canvas/MainMenu"));
  EXPECT_TRUE(run.shown("Canvas/HUD"));
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(score(), "0");
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(PlateGame, EachRackPutsOutAPlateAtItsSpotEveryWaitTimeHeadingIntoTheRoom) {
  start();
  struct Rack {
    const char* spawner;
    const char* point;
    float direction;  // sign of the push
  };
  // The racks are checked in turn within one game, so the right rack's first plate must still be
  // at its spot when the left rack's checks are done. Keep this order in step with the wait times
  // in the scene.
  for (Rack rack : {Rack{"LeftSpawner", "LeftRack", 1}, Rack{"RightSpawner", "RightRack", -1}}) {
    SCOPED_TRACE(rack.spawner);
    game::PlateSpawner* s = spawner(rack.spawner);
    Vec3 at = run.find(rack.point)->position();
    // The first plate of this rack comes WaitTime after the start.
    GameObject* plate = nullptr;
    // Matches a plate to its rack by position, to a thousandth of a unit, so it has to be caught
    // before a physics step moves it. The result is not used here: a timeout leaves plate null,
    // and the assertion below reports it.
    runUntil([&] {
      for (GameObject* p : plates())
        if (std::abs(p->position().x - at.x) < 1e-3f && std::abs(p->position().y - at.y) < 1e-3f) plate = p;
      return plate != nullptr;
    }, 4);
    ASSERT_NE(plate, nullptr);
    // Game time stood still behind the menu, so the clock reads the time since the start.
    EXPECT_NEAR(run.world().time().time(), s->WaitTime, 0.1f);
    EXPECT_NEAR(plate->zRotation(), 0, 1e-3);
    // Three frames are 0.05 s, enough for at least two physics steps to carry the plate along.
    run.frames(3);
    EXPECT_GT(rack.direction * (plate->position().x - at.x), 0.05f) << "pushed into the room";
  }
}

struct PushCase {
  const char* name;
  const char* spawner;
  float minSpeed, maxSpeed;  // 0, 0: as the scene sets them
  float direction;
};

class PlatePushRange : public PlateGame, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PlatePushRange, PushIsDrawnUpToOneMoreThanMaxSpeedActsOverOneStepAndIsLogged) {
  const PushCase& c = GetParam();
  start();
  stopSpawning();
  // Start values outside any real push, so the first draw replaces both.
  float lowest = 1e9f, highest = -1e9f;
  float minSpeed = 0, maxSpeed = 0;  // as the plate had them before its push
  for (int n = 0; n < 40; ++n) {
    SCOPED_TRACE(n);
    run.clearEvents();
    // The callback runs before the push is drawn, so a case can set its own range, and the range
    // in force is noted for the checks below. A maxSpeed of 0 keeps the scene's values.
    GameObject* plate = place(c.spawner, {0, 0, 0}, [&](GameObject* p) {
      auto* push = p->getComponent<game::PlatePush>();
      if (c.maxSpeed > 0) {
        push->MinSpeed = c.minSpeed;
        push->MaxSpeed = c.maxSpeed;
      }
      minSpeed = push->MinSpeed;
      maxSpeed = push->MaxSpeed;
    });
    ASSERT_NE(plate, nullptr);
    auto* push = plate->getComponent<game::PlatePush>();
    auto* rb = plate->getComponent<Rigidbody2D>();
    // The plate starts at y = 0 and gravity pulls it below on its first physics step, which is the
    // sign that the push has acted. A frame is shorter than a step (0.017 s against 0.02 s), so
    // place may return before one has run.
    ASSERT_TRUE(runUntil([&] { return plate->position().y < 0; }, 0.2f)) << "no physics step";
    float speed = push->push();
    EXPECT_GE(speed, minSpeed);
    EXPECT_LE(speed, maxSpeed + 1);
    lowest = std::min(lowest, speed);
    highest = std::max(highest, speed);
    // One step of force: the change of speed is push x step / mass, sideways only.
    EXPECT_NEAR(rb->velocity().x, c.direction * speed * kStep / rb->mass(), 1e-4);
    // The racks are off and the log was cleared this round, so this plate's push is the only line
    // expected.
    EXPECT_EQ(run.logLines(), (std::vector<std::string>{game::floatText(speed)}));
    // About sixteen more physics steps; a force applied again would add to the sideways speed.
    run.frames(20);
    EXPECT_NEAR(rb->velocity().x, c.direction * speed * kStep / rb->mass(), 1e-4) << "pushed once only";
    // Taken away before it can reach the floor and end the game.
    run.world().destroyNow(plate);
  }
  // Spread over the whole range; in the narrow one a third of the draws lie above MaxSpeed.
  float width = maxSpeed + 1 - minSpeed;
  EXPECT_LT(lowest, minSpeed + 0.25f * width);
  EXPECT_GT(highest, minSpeed + 0.75f * width);
  // In a wide range the part above MaxSpeed is a small share, and 40 draws could miss it by
  // chance. At a width of 3 or less it is at least a third, and even draws would miss it about
  // once in ten million runs.
  if (width <= 3) {
    EXPECT_GT(highest, maxSpeed) << "the top of the range is MaxSpeed + 1";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlatePushRange,
                         ::testing::Values(PushCase{"LeftwardAsInTheScene", "RightSpawner", 0, 0, -1},
                                           PushCase{"RightwardAsInTheScene", "LeftSpawner", 0, 0, 1},
                                           PushCase{"Leftward3To5", "RightSpawner", 3, 5, -1},
                                           PushCase{"Rightward3To5", "LeftSpawner", 3, 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlateGame, TwoSmashedPlatesShow20) {
  start();
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    GameObject* plate = nextPlate();
    ASSERT_NE(plate, nullptr);
    run.seconds(0.3f);
    // Taken before the tap, since the raw pointer must not be used once the plate is smashed.
    engine::ObjectRef ref(plate);
    tapPlate(plate);
    EXPECT_FALSE(ref) << "the tapped plate is gone";
    EXPECT_EQ(score(), std::to_string(10 * n));
    EXPECT_NE(run.find("Shards"), nullptr) << "it bursts into pieces";
  }
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(PlateGame, GameOverCardShowsTheScoreTheHudShowed) {
  start();
  GameObject* plate = nextPlate();
  ASSERT_NE(plate, nullptr);
  run.seconds(0.3f);
  // Exactly one smash, so the score is known to be 10. After this no plate is tapped, and one that
  // falls ends the game.
  tapPlate(plate);
  std::string hud;
  ASSERT_TRUE(playUntilShown(run, "Canvas/GameOver", "Canvas/HUD/Score", hud, 8));
  EXPECT_EQ(hud, "10");
  EXPECT_EQ(run.label("Canvas/GameOver/Card/Score"), "Score 10");
  EXPECT_TRUE(linesApartOnCard(run, "Canvas/GameOver/Card"));
}

TEST_F(PlateGame, FirstPlateOnTheFloorLogsExecutedAndEndsTheGameWithoutAnAd) {
  // Three ads stand ready, so a request would have something to show. The check below is stricter
  // still: not even a question may be asked.
  run.ads().setCached("Level Complete");
  run.ads().setCached("Default");
  run.ads().setCached("Game Over");
  start();
  run.clearEvents();
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 6));
  EXPECT_EQ(timeScale(), 0);
  ASSERT_FALSE(run.logLines().empty());
  // Pushes are logged as well, so only the last line is compared, and the count below rules out an
  // earlier ending.
  EXPECT_EQ(run.logLines().back(), "Executed");
  EXPECT_EQ(countOf(run.logLines(), "Executed"), 1);
  EXPECT_TRUE(run.adCalls().empty()) << run.adCalls().front();

  // Frozen: nothing moves, no more plates, no second game over.
  std::vector<Vec3> at;
  for (GameObject* p : plates()) at.push_back(p->position());
  run.seconds(3);
  // Must hold before the loop, which uses the old indexes on the new list.
  ASSERT_EQ(plates().size(), at.size());
  for (std::size_t i = 0; i < at.size(); ++i) EXPECT_EQ(plates()[i]->position(), at[i]);
  EXPECT_EQ(countOf(run.logLines(), "Executed"), 1);
}

TEST_F(PlateGame, AnythingThatHitsTheFloorEndsTheGameNotOnlyPlates) {
  start();
  stopSpawning();
  // A plain body with a box collider and none of the plate components, let fall from just above
  // the floor.
  run.runtime().post([&] {
    GameObject* crate = run.world().createObject("Crate");
    crate->setPosition({1, -3, 0});
    crate->addComponent<Rigidbody2D>();
    crate->addComponent<engine::BoxCollider2D>();
  });
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 2));
  // The racks were stopped before they launched anything, so no push lines stand before this one.
  EXPECT_EQ(run.logLines(), (std::vector<std::string>{"Executed"}));
  EXPECT_EQ(timeScale(), 0);
}

// The shown panel shields the plates behind it, so a tap there reaches no plate (the
// smash's own frozen-time guard is then never reached from input).
TEST_F(PlateGame, TheGameOverPanelTakesATapOnAPlateBehindIt) {
  start();
  stopSpawning();
  // High up, clear of the game-over card and its restart button.
  GameObject* flying = place("RightSpawner", {0, 5.5f, 0});
  // Placed low so that it lands soon and ends the game while the other plate is still high up. The
  // freeze then keeps that one in place for the tap.
  GameObject* dropped = place("LeftSpawner", {-2, -3.8f, 0});
  ASSERT_NE(dropped, nullptr);
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 2));
  engine::ObjectRef ref(flying);
  // Makes sure the plate was still there before the tap; otherwise the check after it would prove
  // nothing.
  ASSERT_TRUE(ref);
  tapPlate(flying);
  run.frames(3);
  EXPECT_TRUE(ref);
  EXPECT_EQ(score(), "0");
}

TEST_F(PlateGame, PlateThatFliesOutOfTheViewIsRemovedAndEndsNothing) {
  start();
  stopSpawning();
  GameObject* plate = place("LeftSpawner", {0, 3, 0});
  engine::ObjectRef ref(plate);
  // Set after place has returned. At 20 units a second it is far to the side before gravity can
  // bring it to the floor.
  plate->getComponent<Rigidbody2D>()->setVelocity({20, 3});
  run.seconds(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(countOf(run.logLines(), "Executed"), 0);
}

TEST_F(PlateGame, OnlyTheFirstRestartOfASceneAsksForTheLevelCompleteAd) {
  start();
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 6));
  run.ads().setCached("Level Complete");
  // The ad stays ready after it is shown, so a second press that got through could show it again
  // and fail the count.
  run.ads().setShowConsumes(false);
  run.clearEvents();

  run.clickTwiceInOneFrame("RestartButton");
  // Matches the start of the line, so a question answered no would be counted too.
  EXPECT_EQ(countStartingWith(run.adCalls(), "cached? Level Complete"), 1);
  EXPECT_EQ(countOf(run.adCalls(), "show Level Complete"), 1);

  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(plates().empty());
  start();
  EXPECT_EQ(score(), "0");

  // The reloaded scene has to be played to its own game over, because its manager starts afresh
  // and must ask again on its first restart.
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 6));
  run.clearEvents();
  run.click("RestartButton");
  EXPECT_EQ(countStartingWith(run.adCalls(), "cached? Level Complete"), 1);
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

}  // namespace
