// The arrow keys inside the games, through the real scenes: held arrows steer whatever the
// game steers (a dragged ship, a held side control, a slider, a lane), started and played
// with keys alone, and the focus among a panel's buttons neither shows nor moves meanwhile;
// once a game-over panel is up the arrows are the panel's again.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/games.h"
#include "app/runtime/key_focus.h"
#include "game/arcade/turret/drag_player.h"
#include "platform/render/slider.h"
#include "tests/support/game_run.h"
#include "tests/support/key_focus_press.h"

namespace engine::test {
namespace {

// Presses the menu buttons in turn with the arrows and Enter, skipping one not shown
// (a tutorial seen once); whether play began.
bool startWithKeys(GameRun& run, const std::vector<std::string>& buttons) {
  run.frames(2);
  for (const std::string& b : buttons) {
    GameObject* o = run.world().findObject(b);
    if (!o || !o->activeInHierarchy()) continue;
    if (!pressWithKeys(run, b)) {
      ADD_FAILURE() << "the focus never came to " << b << ", only to " << focusedName(run);
      return false;
    }
    run.frames(3);
  }
  return run.timeScale() > 0;
}

// Holds a key for `frames` frames, then lets go and runs a few more.
void hold(GameRun& run, const std::string& key, int frames) {
  run.keyDown(key);
  run.frames(frames);
  run.keyUp(key);
  run.frames(3);
}

struct SteerCase {
  const char* build;
  std::vector<std::string> start;
  const char* mover;
  // What Right raises and Left lowers: the mover's x, or for a plane its turn clockwise.
  bool turns = false;
};

void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.build; }

float measure(GameRun& run, const SteerCase& c) {
  GameObject* o = run.world().findObject(c.mover);
  if (!o) return NAN;
  return c.turns ? -o->zRotation() : o->position().x;
}

class ArrowsSteer : public ::testing::TestWithParam<SteerCase> {};

TEST_P(ArrowsSteer, RightThenLeftMoveThePlayerEachItsWayAndLeaveTheFocusAlone) {
  const SteerCase& c = GetParam();
  GameRun run(c.build, allGames());
  ASSERT_TRUE(startWithKeys(run, c.start)) << c.build;
  run.frames(5);
  for (const char* way : {"Right", "Left"}) {
    float before = measure(run, c);
    hold(run, way, 30);
    float after = measure(run, c);
    if (std::string(way) == "Right")
      EXPECT_GT(after, before + 0.1f) << c.build << ": Right";
    else
      EXPECT_LT(after, before - 0.1f) << c.build << ": Left";
    EXPECT_FALSE(run.shown(KeyFocus::kRing))
        << c.build << ": the arrow moved a focus instead, to " << focusedName(run);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Games, ArrowsSteer,
    ::testing::Values(SteerCase{"crate", {"StartButton"}, "Box"},
                      SteerCase{"turret", {"StartButton"}, "Player"},
                      SteerCase{"chaser", {"StartButton"}, "Player"},
                      SteerCase{"dodger", {"PlayButton", "GoButton"}, "Player"},
                      SteerCase{"flight", {"StartButton", "GotItButton"}, "Airplane", true},
                      SteerCase{"flight11", {"StartButton", "GotItButton"}, "Airplane", true},
                      SteerCase{"balls", {"PlayButton"}, "Catcher"},
                      SteerCase{"road", {"PlayButton"}, "Car"}),
    [](const auto& info) { return std::string(info.param.build); });

// A dragged ship goes as a full drag would, a diagonal no faster than a straight; Up and
// Down too.
TEST(ArrowsSteer, TheDraggedShipGoesAtFullSpeedAndADiagonalNoFaster) {
  struct Case {
    std::vector<std::string> keys;
    Vec2 way;  // unit direction expected; zero: it stays
  };
  const float d = std::sqrt(0.5f);
  const Case cases[] = {{{"Up"}, {0, 1}},
                        {{"Down", "Left"}, {-d, -d}},
                        {{"Up", "Right"}, {d, d}},
                        {{"Left", "Right"}, {0, 0}},
                        {{"Right"}, {1, 0}}};
  for (const Case& c : cases) {
    GameRun run("chaser", allGames());
    ASSERT_TRUE(startWithKeys(run, {"StartButton"}));
    GameObject* ship = run.find("Player");
    run.world().findObject("Enemy")->setActive(false);  // nothing to bump into
    ship->setPosition({0, -1, 0});
    for (const std::string& k : c.keys) run.keyDown(k);
    run.frames(1);
    Vec3 from = ship->position();
    double t0 = run.world().time().timePrecise();
    run.frames(18);
    Vec3 to = ship->position();
    float elapsed = static_cast<float>(run.world().time().timePrecise() - t0);
    float speed = ship->getComponent<game::DragPlayer>()->speed;  // at a full drag
    // Steps fall on their own 0.02 s grid: one step's worth of slack.
    EXPECT_NEAR(to.x - from.x, c.way.x * speed * elapsed, speed * 0.021f) << c.keys.front();
    EXPECT_NEAR(to.y - from.y, c.way.y * speed * elapsed, speed * 0.021f) << c.keys.front();
    EXPECT_FALSE(run.shown("JoystickRing")) << "no ring without a finger";
  }
}

TEST(ArrowsSteer, AFingerOnTheScreenWinsOverHeldArrows) {
  GameRun run("turret", allGames());
  ASSERT_TRUE(startWithKeys(run, {"StartButton"}));
  GameObject* ship = run.find("Player");
  ship->setPosition({0, -1, 0});
  run.keyDown("Left");
  run.world().input().queue({InputEvent::Kind::PointerDown, {360, 900}, {}, 0});
  run.frames(1);
  run.world().input().queue({InputEvent::Kind::PointerMove, {460, 900}, {}, 0});  // one unit right
  run.frames(1);
  float x0 = ship->position().x;
  run.frames(20);
  EXPECT_GT(ship->position().x, x0 + 0.5f) << "the drag right, not the arrow left";
  EXPECT_TRUE(run.shown("JoystickRing"));
  run.world().input().queue({InputEvent::Kind::PointerUp, {460, 900}, {}, 0});
  run.frames(2);
  float x1 = ship->position().x;
  run.frames(20);
  EXPECT_LT(ship->position().x, x1 - 0.5f) << "the finger gone, the held arrow steers again";
  EXPECT_FALSE(run.shown("JoystickRing"));
}

TEST(ArrowsSteer, TheRoadsArrowsChangeLaneOnlyTowardsTheirOwnSide) {
  GameRun run("road", allGames());
  ASSERT_TRUE(startWithKeys(run, {"PlayButton"}));
  GameObject* car = run.find("Car");
  const float left = car->position().x;
  ASSERT_LT(left, 0) << "the car starts in the left lane";
  struct Step {
    const char* key;
    bool leftLane;  // where the car is after it
  };
  for (Step s :
       {Step{"Left", true}, Step{"Right", false}, Step{"Right", false}, Step{"Left", true}}) {
    run.key(s.key);
    EXPECT_EQ(car->position().x < 0, s.leftLane) << s.key;
  }
  run.key("Space");  // the game's own tap goes on alternating
  EXPECT_GT(car->position().x, 0);
}

TEST(ArrowsSteer, TheBallGamesArrowsSlideTheBasketAcrossInUnderASecond) {
  GameRun run("balls", allGames());
  ASSERT_TRUE(startWithKeys(run, {"PlayButton"}));
  auto* slider = run.find("Controller")->getComponent<Slider>();
  ASSERT_NE(slider, nullptr);
  hold(run, "Left", 60);
  EXPECT_FLOAT_EQ(slider->value(), slider->minValue);
  EXPECT_NEAR(run.find("Catcher")->position().x, slider->minValue, 1e-4f)
      << "the basket follows the slider";
  hold(run, "Right", 60);
  EXPECT_FLOAT_EQ(slider->value(), slider->maxValue);
  // A short press moves it a little, so the basket can be stopped where a ball falls.
  float at = slider->value();
  run.key("Left");
  EXPECT_LT(slider->value(), at);
  EXPECT_GT(slider->value(), at - 0.5f);
}

// Space presses a game's own button bound to it: the pin shooter's SHOOT.
TEST(ArrowsSteer, SpaceShootsThePinShootersPin) {
  GameRun run("pins", allGames());
  ASSERT_TRUE(startWithKeys(run, {"StartButton"}));
  auto pins = [&] {
    int n = 0;
    for (GameObject* o : run.world().allObjects())
      n += o->name() == "Pin" && o->activeInHierarchy();
    return n;
  };
  int before = pins();
  run.key("Space");
  run.frames(30);
  EXPECT_EQ(pins(), before + 1);
}

struct OverCase {
  const char* build;
  std::vector<std::string> start;
  const char* again;  // the game-over panel's button that plays again
};

void PrintTo(const OverCase& c, std::ostream* os) { *os << c.build; }

class ArrowsAtGameOver : public ::testing::TestWithParam<OverCase> {};

// Left alone, the game ends; on its game-over panel the arrows move the focus among the
// panel's buttons, and Enter plays again.
TEST_P(ArrowsAtGameOver, ThePanelsButtonsTakeTheArrowsAgain) {
  const OverCase& c = GetParam();
  GameRun run(c.build, allGames());
  ASSERT_TRUE(startWithKeys(run, c.start));
  ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/GameOver"); }, 180)) << c.build;
  run.frames(2);
  EXPECT_TRUE(pressWithKeys(run, c.again))
      << c.build << ": the focus went only to " << focusedName(run);
  run.frames(3);
  EXPECT_FALSE(run.shown("Canvas/GameOver")) << c.build;
}

INSTANTIATE_TEST_SUITE_P(Games, ArrowsAtGameOver,
                         ::testing::Values(OverCase{"crate", {"StartButton"}, "RestartButton"},
                                           OverCase{"turret", {"StartButton"}, "RestartButton"},
                                           OverCase{"chaser", {"StartButton"}, "RestartButton"}),
                         [](const auto& info) { return std::string(info.param.build); });

}  // namespace
}  // namespace engine::test
