// The pin shooter played headless through its real scene, with real 2D physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/arcade/pins/pin_movement.h"
#include "game/arcade/pins/pin_spawner.h"
#include "game/arcade/pins/pins_components.h"
#include "game/arcade/pins/rotator.h"
#include "game/shared/shared_components.h"
#include "platform/core/camera.h"
#include "platform/render/button.h"
#include "platform/render/ui_rect.h"
#include "tests/support/game_run.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec3;
using engine::test::GameRun;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTargetRadius = 1.6f;  // the wheel's collider in the scene
constexpr float kPinTipY = 0.52f;      // the pin's tip in its own units

float wrapDegrees(float d) {
  while (d > 180) d -= 360;
  while (d <= -180) d += 360;
  return d;
}

int countOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

int countStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

class PinsGame : public ::testing::Test {
 protected:
  explicit PinsGame(std::uint64_t seed = 1)
      : run("pins", {registerPinsComponents, registerSharedComponents}, {}, seed) {}

  GameObject* target() { return run.find("Target"); }
  GameObject* launcher() { return run.find("Launcher"); }
  std::vector<GameObject*> pins() { return run.world().findObjectsWithTag("Pin"); }
  float timeScale() { return run.world().time().timeScale(); }
  std::string score() { return run.label("Canvas/HUD/Score"); }
  // The one pin not yet stuck in the wheel, or null.
  GameObject* flyingPin() {
    for (GameObject* p : pins())
      if (!p->getComponent<game::PinMovement>()->isMoving) return p;
    return nullptr;
  }

  Rect screenRect(const std::string& path) {
    return run.world().findPath(path)->getComponent<engine::UIRect>()->screenRect();
  }

  void start() { run.click("StartButton"); }
  void shoot() { run.click("ShootButton"); }
  bool runUntil(const std::function<bool()>& done, float seconds) { return run.runUntil(done, seconds); }
  // Turns of the wheel summed frame by frame over `frames` frames, in degrees.
  float turnOver(int frames) {
    float total = 0, last = target()->zRotation();
    for (int i = 0; i < frames; ++i) {
      run.frames(1);
      float now = target()->zRotation();
      total += wrapDegrees(now - last);
      last = now;
    }
    return total;
  }
  // Plays up to the game over: one pin stuck in a wheel held still, a second pin into it.
  void playToGameOver() {
    if (run.shown("Canvas/MainMenu")) start();
    // Set-up: a wheel at rest puts the stuck pin exactly in the next pin's path.
    target()->getComponent<game::Rotator>()->speed = 0;
    shoot();
    ASSERT_TRUE(runUntil([&] { return score() == "1"; }, 2))
        << "the first pin never reached the wheel";
    shoot();
    ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 2))
        << "the second pin hit nothing";
  }

  GameRun run;
};

TEST_F(PinsGame, OpensFrozenOnTheStartMenuAndStartButtonStartsPlay) {
  run.frames(1);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(run.shown("Canvas/HUD"));
  EXPECT_FALSE(run.shown("Canvas/Controls"));
  EXPECT_FALSE(run.shown("Canvas/GameOver"));

  start();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(run.shown("Canvas/MainMenu"));
  EXPECT_TRUE(run.shown("Canvas/HUD"));
  EXPECT_TRUE(run.shown("Canvas/Controls"));
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(score(), "0");
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(PinsGame, WheelWaitsBehindTheMenuThenTurnsAtBaseSpeedForFiveSeconds) {
  float before = target()->zRotation();
  run.seconds(6);  // frozen: neither the wheel nor the five-second spin wait may run
  EXPECT_FLOAT_EQ(target()->zRotation(), before);

  start();
  EXPECT_NEAR(turnOver(60), 100, 0.5) << "speed 100 turns 100 degrees in the first second";
  // Had the menu's six seconds counted, a new speed would already have been drawn.
  EXPECT_NEAR(turnOver(200), 100 * 200 * kFrame, 1.0);
}

TEST_F(PinsGame, PinThatReachesTheWheelScoresOneAndTurnsWithItAtAFixedOffset) {
  start();
  shoot();
  ASSERT_TRUE(runUntil([&] { return score() == "1"; }, 2));
  ASSERT_EQ(pins().size(), 1u);
  GameObject* pin = pins()[0];

  // Stuck in the rim: the tip inside the wheel by at most the pin's last step (one
  // frame's move), the rest of the pin outside it.
  Vec3 centre = target()->position();
  Vec3 tip = pin->transformPoint({0, kPinTipY, 0});
  float tipDistance = std::hypot(tip.x - centre.x, tip.y - centre.y);
  float lastStep = pin->getComponent<game::PinMovement>()->speed * kFrame;
  EXPECT_LT(tipDistance, kTargetRadius);
  EXPECT_GT(tipDistance, kTargetRadius - lastStep - 1e-3f);

  Vec3 offset = target()->inverseTransformPoint(pin->position());
  float relativeTurn = wrapDegrees(pin->zRotation() - target()->zRotation());
  Vec3 startedAt = pin->position();

  run.seconds(1);
  Vec3 now = target()->inverseTransformPoint(pin->position());
  EXPECT_NEAR(now.x, offset.x, 1e-3);
  EXPECT_NEAR(now.y, offset.y, 1e-3);
  EXPECT_NEAR(wrapDegrees(pin->zRotation() - target()->zRotation()), relativeTurn, 0.05);
  Vec3 moved = pin->position() - startedAt;
  EXPECT_GT(std::hypot(moved.x, moved.y), 2.0f) << "the pin must turn with the wheel";

  EXPECT_EQ(score(), "1") << "one pin counts once";
  EXPECT_EQ(countOf(run.logLines(), "Rotator"), 1);
  EXPECT_EQ(countOf(run.logLines(), "Game Over"), 0);
}

TEST_F(PinsGame, EveryPinThatReachesTheWheelCountsOnce) {
  start();
  for (int i = 1; i <= 3; ++i) {
    shoot();
    ASSERT_TRUE(runUntil([&] { return score() == std::to_string(i); }, 2)) << "pin " << i;
    run.seconds(0.4f);  // the wheel turns the stuck pin out of the way
  }
  run.seconds(1);
  EXPECT_EQ(score(), "3");
  EXPECT_EQ(countOf(run.logLines(), "Rotator"), 3);
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(PinsGame, PinMeetingAStuckPinEndsTheGameOnceForEachPin) {
  run.ads().setCached("Default");
  run.ads().setShowConsumes(false);
  start();
  target()->getComponent<game::Rotator>()->speed = 0;
  shoot();
  ASSERT_TRUE(runUntil([&] { return score() == "1"; }, 2));
  run.clearEvents();

  shoot();
  ASSERT_TRUE(runUntil([&] { return run.shown("Canvas/GameOver"); }, 2));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(score(), "1") << "the pin that hit a pin never reached the wheel";
  // Both pins report the one contact, each logging the other's tag and ending the game.
  EXPECT_EQ(run.logLines(), (std::vector<std::string>{"Pin", "Game Over", "Pin", "Game Over"}));
  EXPECT_EQ(countOf(run.adCalls(), "cached? Default yes"), 2);
  EXPECT_EQ(countOf(run.adCalls(), "show Default"), 2);

  // Everything stands still behind the game-over panel.
  std::vector<Vec3> at;
  for (GameObject* p : pins()) at.push_back(p->position());
  float wheel = target()->zRotation();
  run.seconds(1);
  for (std::size_t i = 0; i < at.size(); ++i) EXPECT_EQ(pins()[i]->position(), at[i]);
  EXPECT_EQ(target()->zRotation(), wheel);
  EXPECT_EQ(countOf(run.logLines(), "Game Over"), 2);
}

TEST_F(PinsGame, GameOverCardLeavesTheCollisionAndTheShootButtonInSight) {
  playToGameOver();
  // The controls stay up under the panel: the card must not cut the shoot button in half.
  Rect card = screenRect("Canvas/GameOver/Card");
  EXPECT_FALSE(overlap(card, screenRect("Canvas/Controls/ShootButton")));
  std::vector<Rect> parts;
  for (const char* part : {"Title", "Note", "RestartButton"}) {
    SCOPED_TRACE(part);
    parts.push_back(screenRect(std::string("Canvas/GameOver/Card/") + part));
    EXPECT_TRUE(inside(parts.back(), card));
  }
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(overlap(parts[i], parts[j]));
  // The wheel was held still with the stuck pin pointing down: the lowest a hit can be.
  GameObject* hitter = flyingPin();
  ASSERT_NE(hitter, nullptr);
  Vec3 tip = run.world().mainCamera()->worldToScreen(hitter->transformPoint({0, kPinTipY, 0}));
  EXPECT_LT(tip.y, card.y) << "the card hides where the pins met";
}

TEST_F(PinsGame, GameOverWithNoAdReadyShowsNothingAndStillEnds) {
  playToGameOver();
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(countOf(run.adCalls(), "cached? Default no"), 2);
  EXPECT_EQ(countStartingWith(run.adCalls(), "show"), 0);
}

TEST_F(PinsGame, OnlyTheFirstRestartOfAScenePressAsksForTheAd) {
  playToGameOver();
  run.ads().setCached("Level Complete");
  run.clearEvents();

  // Two presses before the reload takes effect (it waits for the end of the frame).
  auto* button = run.find("RestartButton")->getComponent<engine::Button>();
  run.runtime().post([button] {
    button->click();
    button->click();
  });
  run.frames(1);
  EXPECT_EQ(countStartingWith(run.adCalls(), "cached? Level Complete"), 1);
  EXPECT_EQ(countOf(run.adCalls(), "show Level Complete"), 1);

  // The scene came back fresh: menu up, time frozen, no pins, score back at 0.
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(pins().empty());
  start();
  EXPECT_EQ(score(), "0");

  // The reloaded scene's manager has asked for nothing yet, so its first restart asks again.
  playToGameOver();
  run.ads().setCached("Level Complete");
  run.clearEvents();
  run.click("RestartButton");
  EXPECT_EQ(countStartingWith(run.adCalls(), "cached? Level Complete"), 1);
  EXPECT_EQ(countOf(run.adCalls(), "show Level Complete"), 1);
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(PinsGame, PinFiredWhileTimeIsFrozenStaysWhereItWasSpawnedUntilTimeRuns) {
  // The shoot button is hidden behind the menu; the launcher is fired directly.
  auto* spawner = launcher()->getComponent<game::PinSpawner>();
  run.runtime().post([spawner] { spawner->Shoot(); });
  run.frames(1);
  ASSERT_EQ(pins().size(), 1u);
  Vec3 spawnedAt = pins()[0]->position();
  EXPECT_EQ(spawnedAt, launcher()->position());

  run.seconds(1);
  EXPECT_EQ(pins()[0]->position(), spawnedAt);

  start();
  run.frames(10);
  EXPECT_GT(pins()[0]->position().y, spawnedAt.y + 1.0f);
}

TEST_F(PinsGame, PinAdvancesOnceAFrameThroughItsBodysMoveToTheNextPhysicsStep) {
  // Set-up: a launcher off to the side, so the pin flies past the wheel.
  launcher()->setPosition({3, -3.4f, 0});
  start();
  shoot();
  GameObject* pin = flyingPin();
  ASSERT_NE(pin, nullptr);
  float speed = pin->getComponent<game::PinMovement>()->speed;
  float y = pin->position().y;
  run.frames(120);
  // 120 frames hold 100 physics steps; each carries the pin the one frame's move asked for
  // (speed x 1/60), since the last move asked for before a step wins. Moving per physics
  // step, or by setting the position, would give the full speed x 2 s.
  EXPECT_NEAR(pin->position().y - y, speed * kFrame * 100, 0.3f);
  EXPECT_EQ(score(), "0");
}

TEST_F(PinsGame, PinsFlyStraightUpWhateverTheLaunchersRotation) {
  for (float degrees : {0.0f, 30.0f, -45.0f}) {
    SCOPED_TRACE(degrees);
    launcher()->setZRotation(degrees);
    if (!run.shown("Canvas/Controls")) start();
    shoot();
    GameObject* pin = flyingPin();
    ASSERT_NE(pin, nullptr);
    float x = pin->position().x, y = pin->position().y;
    EXPECT_NEAR(wrapDegrees(pin->zRotation() - degrees), 0, 1e-3);
    run.frames(4);  // still short of the wheel
    EXPECT_NEAR(pin->position().x, x, 1e-4);
    EXPECT_GT(pin->position().y, y + 1.0f);
    ASSERT_TRUE(runUntil([&] { return score() == std::to_string(pins().size()); }, 2));
    run.seconds(0.5f);
  }
}

// Rapid tapping, as fast as twenty taps a second (a tap every third frame, faster than
// any thumb) down to the 0.13 s double tap: the pins in flight keep apart.
class PinsRapidTaps : public PinsGame, public ::testing::WithParamInterface<int> {
 protected:
  // `taps` presses of SHOOT, `every` frames apart, after `offset` frames of play (the
  // physics steps fall differently on each of the first six frames).
  void burst(int offset, int every, int taps) {
    run.frames(offset);
    for (int i = 0; i < taps; ++i) {
      shoot();  // down and up: two frames
      run.frames(every - 2);
    }
  }
};

TEST_P(PinsRapidTaps, PinsInFlightNeverMeet) {
  // Set-up: a launcher off to the side, so the pins fly past the wheel and only ever
  // meet one another.
  launcher()->setPosition({3, -3.4f, 0});
  start();
  for (int offset = 0; offset < 6; ++offset) {
    SCOPED_TRACE("offset " + std::to_string(offset));
    burst(offset, GetParam(), 6);
    run.seconds(0.3f);
    EXPECT_EQ(countOf(run.logLines(), "Game Over"), 0);
    EXPECT_FALSE(run.shown("Canvas/GameOver"));
  }
  EXPECT_EQ(pins().size(), 36u);
  EXPECT_EQ(timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(FramesApart, PinsRapidTaps, ::testing::Values(4, 5, 6, 8));

// At fifteen taps a second the wheel, at its opening speed, turns each pin out of the
// next one's way: every pin sticks and counts, and the game goes on. One burst per game,
// after 0 to 11 frames of play, so the physics steps fall on the taps every way they can.
class PinsFifteenTapsASecond : public PinsRapidTaps {};

TEST_P(PinsFifteenTapsASecond, AllStickWhileTheWheelTurnsAtItsOpeningSpeed) {
  start();
  burst(GetParam(), 4, 10);
  run.seconds(0.3f);
  EXPECT_EQ(score(), "10");
  EXPECT_EQ(countOf(run.logLines(), "Game Over"), 0);
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Offsets, PinsFifteenTapsASecond, ::testing::Range(0, 12));

class PinsSpinCycle : public PinsGame, public ::testing::WithParamInterface<std::uint64_t> {
 protected:
  PinsSpinCycle() : PinsGame(GetParam()) {}
};

TEST_P(PinsSpinCycle, EveryFiveSecondsOfPlayTheWheelTakesANewSpeedBetweenMinus100And50Percent) {
  start();
  run.seconds(5.2f);
  float previous = 100;
  for (int cycle = 0; cycle < 3; ++cycle) {
    SCOPED_TRACE(cycle);
    // Inside one five-second period the speed holds: equal turns in equal times.
    float first = turnOver(120) / (120 * kFrame);
    float second = turnOver(120) / (120 * kFrame);
    EXPECT_NEAR(first, second, 0.5f);
    EXPECT_GE(first, -100.5f);
    EXPECT_LE(first, 50.5f);
    // A new draw, not the old speed measured again (which differs by rounding alone).
    EXPECT_GT(std::fabs(first - previous), 1.0f);
    previous = first;
    run.seconds(1);  // on to just past the next draw
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PinsSpinCycle, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
