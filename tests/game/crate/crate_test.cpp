// The falling-objects dodger played headless through its real scene, with real 2D physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/arcade/crate/box_player_movement.h"
#include "game/arcade/crate/crate_components.h"
#include "game/arcade/crate/falling_object.h"
#include "game/arcade/crate/game_manager_ball_jump1.h"
#include "game/arcade/crate/spawner.h"
#include "game/shared/shared_components.h"
#include "platform/core/camera.h"
#include "platform/physics2d/rigidbody2d.h"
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

// Steers the box by drags and drops chosen templates near it, then checks what a landing, a hit or
// a catch does to the score, the effects, the ads and the time scale. The scene opens frozen, so a
// test starts the game first, and most then disable the spawner so that random drops cannot
// disturb the result. Templates are taken from the spawner's own list and picked by the component
// they carry, so the tests do not depend on its order. The score follows the game's own clock,
// which a restart must set back to zero.
constexpr float kPixelsPerUnit = 100;  // 1280 pixels over a view 12.8 units tall

class CrateGame : public ::testing::Test {
 protected:
  CrateGame() : run("crate", {registerCrateComponents, registerSharedComponents}) {
    run.ads().setCached("Default");
    run.ads().setCached("Level Complete");
    run.ads().setShowConsumes(false);
  }

  GameObject* box() { return run.find("Box"); }
  game::Spawner* spawner() { return run.find("Spawner")->getComponent<game::Spawner>(); }
  float timeScale() { return run.timeScale(); }
  std::string score() { return run.label("Canvas/HUD/Score"); }
  void start() { run.click("StartButton"); }
  void stopDrops() { spawner()->setEnabled(false); }
  // Drops the template at `index` of the spawner's list from `at`.
  GameObject* drop(int index, Vec3 at) {
    GameObject* o = run.world().spawn(spawner()->Enemy[index], at, engine::Quat::zRotation(45));
    // Templates can start with a sideways speed. Clearing it makes the object fall straight down
    // from the given point, so a drop above the box lands on the box.
    o->getComponent<engine::Rigidbody2D>()->setVelocity({0, 0});
    return o;
  }
  // Returns the index of the first template whose object carries the component, or -1 if there is
  // none. Any name other than "Enemies" is taken to mean Fruits.
  int firstOf(const char* component) {
    for (int i = 0; i < static_cast<int>(spawner()->Enemy.size()); ++i) {
      // Each template is spawned for a moment far below the play area, because the component is
      // looked for on a real object.
      GameObject* probe = run.world().spawn(spawner()->Enemy[i], {0, -40, 0});
      bool is = std::string(component) == "Enemies" ? probe->getComponent<game::Enemies>() != nullptr
                                                   : probe->getComponent<game::Fruits>() != nullptr;
      // The probe goes at once, before any frame runs and before the return, so it can neither
      // touch anything nor turn up in a later count.
      run.world().destroyNow(probe);
      if (is) return i;
    }
    return -1;
  }
  std::vector<GameObject*> effects() {
    std::vector<GameObject*> out;
    for (auto& v : run.runtime().sceneView())
      if (v.path == "OnCollision")
        if (GameObject* o = run.world().findPath(v.path)) out.push_back(o);
    return out;
  }
  int effectCopies() {
    // Copies have the same path as their original, so all entries are counted and one is taken
    // off. With the original and one running effect the loop finds 2 and the result is 1.
    int n = 0;
    for (auto& v : run.runtime().sceneView())
      if (v.path == "OnCollision") ++n;
    return n - 1;  // less the original, waiting out of sight
  }

  GameRun run;
};

TEST_F(CrateGame, OpensFrozenAndStartShowsTheHud) {
  run.seconds(3);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(run.shown("Canvas/HUD"));
  start();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(run.shown("Canvas/MainMenu"));
  EXPECT_TRUE(run.shown("Canvas/HUD"));
}

TEST_F(CrateGame, ADragMovesTheBoxAlongXAtSpeedTimesTheClampedDrag) {
  start();
  stopDrops();
  float speed = box()->getComponent<game::BoxPlayerMovement>()->speed;
  struct Case {
    // Drags are in world units and fraction is the expected share of full speed: 3 units are
    // clamped to 1, half a unit gives 0.5, and a purely vertical drag gives 0.
    float dx, dy, fraction;
  } cases[] = {{3, 0, 1}, {0.5f, 0, 0.5f}, {0, 3, 0}, {-3, 0, -1}};
  for (const Case& c : cases) {
    // Each case starts from the middle, so that 15 frames of travel do not end at the edge of the
    // view, where the box would stop and the measured speed would be too low.
    box()->setPosition({0, box()->position().y, 0});
    run.runtime().world().input().queue({engine::InputEvent::Kind::PointerDown, {360, 1000}, {}});
    run.frames(1);
    // Screen y grows downwards, so dy is subtracted: 3 units up from 1000 is pixel 700, and half a
    // unit to the right of 360 is 410.
    run.world().input().queue({engine::InputEvent::Kind::PointerMove,
                               {360 + c.dx * kPixelsPerUnit, 1000 - c.dy * kPixelsPerUnit}, {}});
    run.frames(1);
    // The start is read one frame after the move, so that the measured stretch has the drag in
    // force throughout.
    float x0 = box()->position().x;
    float t0 = run.world().time().time();
    run.frames(15);
    float moved = box()->position().x - x0;
    float seconds = run.world().time().time() - t0;
    EXPECT_NEAR(moved / seconds, speed * c.fraction, 0.3f) << "drag " << c.dx << "," << c.dy;
    // Letting go ends this drag, so the next case begins with a new press and its own origin.
    run.world().input().queue({engine::InputEvent::Kind::PointerUp, {360, 1000}, {}});
    run.frames(2);
  }
}

TEST_F(CrateGame, TheJoystickShowsUnderTheFingerOnlyWhileItIsDown) {
  start();
  stopDrops();
  auto visible = [&](const char* name) { return run.find(name)->getComponent<engine::SpriteRenderer>()->visible; };
  run.frames(2);  // the press on PLAY has let go
  EXPECT_FALSE(visible("JoystickRing"));
  run.world().input().queue({engine::InputEvent::Kind::PointerDown, {460, 900}, {}});
  run.frames(1);
  // The move is 300 pixels, or three units, yet the knob may stand only one unit from the ring,
  // which tests the clamp as well as the position.
  run.world().input().queue({engine::InputEvent::Kind::PointerMove, {760, 900}, {}});
  run.frames(2);
  EXPECT_TRUE(visible("JoystickRing"));
  EXPECT_TRUE(visible("JoystickKnob"));
  Vec3 ring = run.find("JoystickRing")->position(), knob = run.find("JoystickKnob")->position();
  EXPECT_NEAR(ring.x, 1.0f, 1e-3f);   // (460 - 360) / 100
  EXPECT_NEAR(ring.y, -2.6f, 1e-3f);  // (640 - 900) / 100
  EXPECT_NEAR(knob.x, 2.0f, 1e-3f);   // one unit along the drag
  run.world().input().queue({engine::InputEvent::Kind::PointerUp, {760, 900}, {}});
  run.frames(3);
  EXPECT_FALSE(visible("JoystickRing"));
  EXPECT_FALSE(visible("JoystickKnob"));
}

TEST_F(CrateGame, TheBoxStaysInsideTheViewDraggedEitherWay) {
  start();
  stopDrops();
  const engine::Camera* cam = run.world().mainCamera();
  // Half the view's width is half its height times the aspect ratio. For a view 12.8 units tall
  // and 720 by 1280 pixels that is 6.4 x 0.5625 = 3.6.
  const float halfView = cam->orthographicSize * cam->aspect();
  const float centre = cam->gameObject().position().x;
  const float halfBox = 0.6f;
  for (float drag : {340.0f, -340.0f}) {
    run.world().input().queue({engine::InputEvent::Kind::PointerDown, {360, 1000}, {}});
    run.frames(1);
    run.world().input().queue({engine::InputEvent::Kind::PointerMove, {360 + drag, 1000}, {}});
    run.seconds(3);
    float x = box()->position().x - centre;
    EXPECT_LE(std::abs(x) + halfBox, halfView + 1e-3f) << "dragged " << drag;
    EXPECT_GT(x * drag, 0) << "dragged " << drag;
    // With a half width of 3.6 the box centre must end between 2.5 and 3.0. The lower bound is
    // needed because a box that hardly moved would also be inside the view.
    EXPECT_GT(std::abs(x), halfView - 1.1f) << "dragged " << drag << ": the box reached the edge";
    run.world().input().queue({engine::InputEvent::Kind::PointerUp, {360 + drag, 1000}, {}});
    run.frames(2);
  }
}

TEST_F(CrateGame, EveryDropStartsAtTheSpawnerTurned45DegreesAndEveryTemplateComes) {
  start();
  box()->setActive(false);  // nothing may end the game while drops are counted
  Vec3 chute = run.find("Spawner")->position();
  // The templates differ in their kind and the sideways speed they start with.
  auto kind = [](const GameObject& o) {
    // The key joins the name and ten times the starting x speed, rounded to a whole number, so a
    // speed of 1.5 gives 15 and small float errors do not split one template into two keys.
    return o.name() + " " + std::to_string(std::lround(o.getComponent<engine::Rigidbody2D>()->velocity().x * 10));
  };
  std::set<std::string> templates, dropped;
  for (const engine::TemplateRef& t : spawner()->Enemy) templates.insert(kind(*t->prototype()));
  // Each template must have its own key. If two shared one, the sets could match although one of
  // them had never been dropped.
  ASSERT_EQ(templates.size(), spawner()->Enemy.size());
  std::set<std::uint64_t> seen;  // by handle: a new object may reuse a removed one's memory
  int drops = 0;
  // Nine templates, a drop every 0.8 s: in a minute one never drawn is a 1 in 5000 chance.
  for (int f = 0; f < 60 * 60 && dropped != templates; ++f) {
    run.frames(1);
    std::vector<GameObject*> falling;
    for (auto* o : run.world().findComponents<game::Enemies>()) falling.push_back(&o->gameObject());
    for (auto* o : run.world().findComponents<game::Fruits>()) falling.push_back(&o->gameObject());
    for (GameObject* g : falling) {
      // The index fills the upper 32 bits and the generation the lower ones, so a reused index
      // still gives a new key. The insert succeeds only on first sight, which is the one frame
      // when the object is still at the spawner.
      if (seen.insert((std::uint64_t{g->handle().index} << 32) | g->handle().generation).second) {
        ++drops;
        dropped.insert(kind(*g));
        EXPECT_NEAR(g->position().x, chute.x, 1e-4f);
        EXPECT_NEAR(g->position().y, chute.y, 1e-4f);
        EXPECT_NEAR(g->zRotation(), 45, 1e-3f);
      }
    }
  }
  EXPECT_EQ(dropped, templates);
  EXPECT_GE(drops, static_cast<int>(templates.size()));
}

TEST_F(CrateGame, ALandingLeavesAnEffectThatGoesTwoSecondsLater) {
  start();
  stopDrops();
  int crate = firstOf("Enemies");
  ASSERT_GE(crate, 0);
  drop(crate, {-3, -3.5f, 0});  // away from the box, just above the floor
  // The two seconds are counted from the impact, so the test first waits for the copy to appear.
  // It then looks at about 1.9 s and 2.1 s, on either side of the limit.
  ASSERT_TRUE(run.runUntil([&] { return effectCopies() == 1; }, 2));
  run.seconds(1.9f);
  EXPECT_EQ(effectCopies(), 1);
  run.seconds(0.2f);
  EXPECT_EQ(effectCopies(), 0);
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_TRUE(run.find("OnCollision") != nullptr) << "the original stays for the next impact";
}

TEST_F(CrateGame, ACrateOnTheBoxEndsTheGameWithItsAd) {
  start();
  stopDrops();
  run.clearEvents();
  Vec3 b = box()->position();
  drop(firstOf("Enemies"), {b.x, b.y + 1.5f, 0});
  ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/GameOver"); }, 2));
  EXPECT_EQ(countOf(run.logLines(), "DPlayer"), 1);
  EXPECT_EQ(countOf(run.adCalls(), "show Default"), 1);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(effectCopies(), 1) << "the effect stays where the crate hit";
}

TEST_F(CrateGame, GameOverCardShowsTheScoreTheHudShowed) {
  start();
  stopDrops();
  // Two seconds are worth about 10 points, and the fall of the crate adds more, which is why the
  // score on the HUD must be above 10.
  run.seconds(2);
  Vec3 b = box()->position();
  drop(firstOf("Enemies"), {b.x, b.y + 1.5f, 0});
  std::string hud;
  ASSERT_TRUE(playUntilShown(run, "Canvas/GameOver", "Canvas/HUD/Score", hud, 2));
  EXPECT_GT(std::stoi(hud), 10);
  EXPECT_EQ(run.label("Canvas/GameOver/Card/Score"), "Score " + hud);
  // The frames go on for another second, in which a clock that was still running would add five
  // points to the card.
  run.seconds(1);
  EXPECT_EQ(run.label("Canvas/GameOver/Card/Score"), "Score " + hud) << "the clock stands still under the card";
  EXPECT_TRUE(linesApartOnCard(run, "Canvas/GameOver/Card"));
}

TEST_F(CrateGame, FruitOnTheBoxIsCollectedAndTheGameGoesOn) {
  start();
  stopDrops();
  run.clearEvents();
  Vec3 b = box()->position();
  GameObject* fruit = drop(firstOf("Fruits"), {b.x, b.y + 1.5f, 0});
  (void)fruit;
  ASSERT_TRUE(run.runUntil([&] { return countOf(run.logLines(), "Fruits") == 1; }, 2));
  // The log line is written at the contact, and one more frame lets the removal of the fruit
  // finish before it is looked for.
  run.frames(1);
  EXPECT_TRUE(run.world().findComponents<game::Fruits>().empty());
  EXPECT_FALSE(run.shown("Canvas/GameOver"));
  EXPECT_EQ(timeScale(), 1);
  float clock = run.world().time().time();
  (void)clock;
  EXPECT_EQ(countOf(run.logLines(), "DPlayer"), 0);
}

TEST_F(CrateGame, TheScoreIsTheCeilingOfFiveTimesTheSecondsOfThisGame) {
  // Were this time counted, the score would be 10 points too high in the checks below.
  run.seconds(2);  // behind the menu time stands still
  start();
  stopDrops();
  auto game = run.find("GameManager")->getComponent<game::GameManagerBallJump1>();
  // A sum of many 1/60 s frames can end slightly below 3, so the small slack keeps the wait from
  // running one frame too long.
  ASSERT_TRUE(run.runUntil([&] { return game->gameClock() >= 3.0f - 1e-4f; }, 5));
  // 3 s at 1/60 s frames: the clock lands on 3 within rounding.
  ASSERT_NEAR(game->gameClock(), 3.0f, 1e-4f);
  EXPECT_EQ(score(), "15");
  ASSERT_TRUE(run.runUntil([&] { return game->gameClock() >= 3.1f - 1e-4f; }, 1));
  // At 3.1 s five times the clock is 15.5, which is rounded up to 16. Rounding down would still
  // show 15.
  EXPECT_EQ(score(), "16");
}

TEST_F(CrateGame, ARestartCountsTheScoreFromZeroAndAsksTheAdOnItsFirstPressOnly) {
  start();
  // Playing for two seconds first gives the old game a score of about 10, so a clock carried over
  // the restart would show in the new game.
  run.seconds(2);
  Vec3 b = box()->position();
  stopDrops();
  drop(firstOf("Enemies"), {b.x, b.y + 1.5f, 0});
  ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/GameOver"); }, 2));
  run.clearEvents();
  { std::string e; ASSERT_TRUE(run.runtime().click("RestartButton", e)) << e; }
  { std::string e; ASSERT_TRUE(run.runtime().click("RestartButton", e)) << e; }  // same frame: same scene
  // The reload takes effect in these frames. Until then both presses act on the old scene, where
  // the second must not ask again.
  run.frames(2);
  EXPECT_EQ(countOf(run.adCalls(), "show Level Complete"), 1);
  EXPECT_TRUE(run.shown("Canvas/MainMenu"));
  start();
  EXPECT_EQ(score(), "0") << "the new game starts at 0, not 2 s on";
  run.seconds(1);
  EXPECT_EQ(score(), "5");
}

TEST_F(CrateGame, FallingThingsSpinPerFrameEvenWhileFrozen) {
  start();
  stopDrops();
  GameObject* crate = drop(firstOf("Enemies"), {-3, 3, 0});
  run.frames(1);
  game::FallingObject* spin = crate->getComponent<game::FallingObject>();
  // Time is stopped in the middle of the fall, so any turn measured from here comes from frames
  // and not from elapsed time.
  run.world().time().setTimeScale(0);
  float before = crate->zRotation();
  run.frames(10);
  // The difference is folded into -180 to 180 degrees, so the comparison holds while ten frames of
  // spin stay below half a turn.
  float turned = std::remainder(crate->zRotation() - before, 360.0f);
  EXPECT_NEAR(turned, 10 * spin->speed, 1e-2f);
}

}  // namespace
