// Playing without a pointer, through the real scenes: the arrows move a visible focus
// among the buttons a tap could reach and Enter presses the focused one (the hub's cards,
// its settings, a game's menus, the pause panel); `key` and `keyup` in a script; a
// gamepad's events (as SDL's game controller API delivers them) press the same.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/games.h"
#include "app/runtime/key_focus.h"
#include "app/runtime/pause_overlay.h"
#include "app/runtime/script.h"
#include "platform/input/sdl_input.h"
#include "tests/support/game_run.h"

namespace engine::test {
namespace {

// A key down and up, as a keyboard delivers them, a few frames apart.
void key(GameRun& run, const std::string& name) {
  std::string button(buttonOfKey(name));
  ASSERT_FALSE(button.empty()) << name;
  run.world().input().queue({InputEvent::Kind::ButtonDown, {}, button});
  run.frames(2);
  run.world().input().queue({InputEvent::Kind::ButtonUp, {}, button});
  run.frames(2);
}

std::string focusedName(GameRun& run) {
  Button* b = run.world().system<KeyFocus>()->focused();
  return b ? b->gameObject().name() : "";
}

// Arrows in `way` until the named button has the focus; whether it came to.
bool focusOn(GameRun& run, const std::string& name, const std::string& way, int most = 12) {
  for (int i = 0; i < most && focusedName(run) != name; ++i) key(run, way);
  return focusedName(run) == name;
}

TEST(Keyboard, TheHubItsSettingsAndAGameAreReachedWithKeysOnly) {
  GameRun run("hub", allGames());
  run.frames(2);
  EXPECT_FALSE(run.shown(KeyFocus::kRing)) << "no focus shown before a key";
  key(run, "Down");
  EXPECT_EQ(focusedName(run), "Settings") << "the first arrow takes the top left";
  EXPECT_TRUE(run.shown(KeyFocus::kRing));
  key(run, "Enter");
  run.frames(1);
  ASSERT_EQ(run.world().activeSceneName(), "Settings");
  EXPECT_TRUE(focusOn(run, "SoundToggle", "Down"));
  key(run, "Enter");
  EXPECT_EQ(run.settings().getInt("sound.on"), 0) << "Enter pressed the focused toggle";
  EXPECT_FALSE(run.runtime().back());
  run.frames(2);
  ASSERT_EQ(run.world().activeSceneName(), "Hub");
  // Down the grid's right column: the view scrolls the focused card into sight.
  key(run, "Down");
  key(run, "Right");
  EXPECT_EQ(focusedName(run), "Quit");
  EXPECT_TRUE(focusOn(run, "words", "Down", 20)) << focusedName(run);
  key(run, "Enter");
  run.frames(2);
  EXPECT_EQ(run.world().build().name, "words");
}

TEST(Keyboard, AGamePlaysToItsEndAndRestartsWithKeysOnly) {
  GameRun run("pins", allGames());
  run.frames(2);
  ASSERT_TRUE(focusOn(run, "StartButton", "Down"));
  key(run, "Enter");
  ASSERT_EQ(run.timeScale(), 1) << "Enter started the game";
  ASSERT_TRUE(focusOn(run, "ShootButton", "Down"));
  // Shooting as fast as keys go hits a stuck pin soon enough.
  for (int i = 0; i < 200 && !run.shown("Canvas/GameOver"); ++i) key(run, "Enter");
  ASSERT_TRUE(run.shown("Canvas/GameOver"));
  EXPECT_TRUE(focusOn(run, "RestartButton", "Down")) << "the focus moves off the hidden SHOOT";
  key(run, "Enter");
  run.frames(2);
  EXPECT_TRUE(run.shown("Canvas/MainMenu")) << "restarted";
}

TEST(Keyboard, PThenArrowsAndEnterWorkThePausePanel) {
  GameRun run("road", allGames());
  run.click("PlayButton");
  key(run, "P");
  ASSERT_TRUE(run.world().paused());
  EXPECT_TRUE(focusOn(run, PauseOverlay::kBack, "Down"));
  EXPECT_TRUE(focusOn(run, PauseOverlay::kResume, "Up")) << "only the panel's buttons, nothing behind it";
  key(run, "Enter");
  EXPECT_FALSE(run.world().paused());
}

TEST(Keyboard, ScriptKeysPressTheirButtonsAndAnUnknownKeyIsReported) {
  GameRun run("pins", allGames());
  std::vector<std::string> errors;
  Script script = Script::parse("f3 key Down\nf5 keyup Down\nf7 key Enter\nf9 keyup Enter\nf10 key Tab\n", errors);
  ASSERT_TRUE(errors.empty());
  for (long f = 1; f <= 12; ++f) {
    script.runDue(run.runtime(), f, 0);
    run.frames(1);
  }
  EXPECT_EQ(run.timeScale(), 1) << "Down focused PLAY, Enter pressed it";
  int reported = 0;
  for (const RunEvent& e : run.runtime().events())
    if (e.kind == "error" && e.text.find("no key \"Tab\"") != std::string::npos) ++reported;
  EXPECT_EQ(reported, 1);
}

// The game's own objects as a player sees them (without the overlay and the focus ring).
std::vector<std::string> gameView(GameRun& run) {
  std::vector<std::string> out;
  for (const Runtime::ObjectView& v : run.runtime().sceneView()) {
    if (v.path.rfind(PauseOverlay::kRoot, 0) == 0 || v.path.rfind(KeyFocus::kRing, 0) == 0) continue;
    out.push_back(v.path + " " + std::to_string(v.position.x) + " " + std::to_string(v.position.y) + " " +
                  v.text.value_or(""));
  }
  return out;
}

struct SpaceCase {
  const char* build;
  std::vector<const char*> start;  // the buttons that start play, each reached with Down
};

class SpaceTaps : public ::testing::TestWithParam<SpaceCase> {};

// Started with the arrows and Enter, a game that takes a tap (or a hold) anywhere takes
// Space as that tap: the run that pressed it parts from a twin that did not.
TEST_P(SpaceTaps, SpaceIsTheGamesTap) {
  const SpaceCase& c = GetParam();
  GameRun pressed(c.build, allGames());
  GameRun twin(c.build, allGames());
  for (GameRun* run : {&pressed, &twin}) {
    run->frames(2);
    for (const char* control : c.start) {
      ASSERT_TRUE(focusOn(*run, control, "Down")) << c.build << ": " << control << ", not " << focusedName(*run);
      key(*run, "Enter");
      run->frames(3);
    }
    ASSERT_GT(run->timeScale(), 0) << c.build << " started";
    run->frames(5);
  }
  ASSERT_EQ(gameView(pressed), gameView(twin)) << "the twins part before Space";
  std::vector<std::string> errors;
  Script script = Script::parse("f1 key Space\nf20 keyup Space\n", errors);
  for (long f = 1; f <= 40; ++f) {
    script.runDue(pressed.runtime(), f, 0);
    pressed.frames(1);
    twin.frames(1);
  }
  EXPECT_NE(gameView(pressed), gameView(twin)) << c.build << ": Space changed nothing";
}

INSTANTIATE_TEST_SUITE_P(Games, SpaceTaps,
                         ::testing::Values(SpaceCase{"stack", {"PlayButton", "PlayButton"}}, SpaceCase{"flip", {"StartButton"}},
                                           SpaceCase{"colorswitch", {"StartButton"}},
                                           SpaceCase{"rider", {"StartButton"}}, SpaceCase{"road", {"PlayButton"}}),
                         [](const auto& info) { return std::string(info.param.build); });

// ---------------------------------------------------------------- gamepad

SDL_Event padButton(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = button;
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event padAxis(Uint8 axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

TEST(Gamepad, StartsAGamePausesItAndGoesBack) {
  GameRun run("pins", allGames());
  run.frames(2);
  SdlInput pad;
  InputState& in = run.world().input();
  auto press = [&](Uint8 b) {
    EXPECT_EQ(pad.handle(padButton(b, true), in), SdlInput::Action::None);
    run.frames(2);
    pad.handle(padButton(b, false), in);
    run.frames(2);
  };
  // The stick down past its dead zone is Down (once, until it comes back).
  pad.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000), in);
  pad.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 31000), in);
  run.frames(2);
  EXPECT_TRUE(in.button("Down"));
  pad.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 100), in);
  run.frames(1);
  EXPECT_FALSE(in.button("Down"));
  ASSERT_TRUE(focusOn(run, "StartButton", "Down"));
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(run.timeScale(), 1) << "A pressed PLAY";
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(focusedName(run), "ShootButton") << "the d-pad moves the focus";
  press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(run.world().paused());
  press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(run.world().paused());
  EXPECT_EQ(pad.handle(padButton(SDL_CONTROLLER_BUTTON_B, true), in), SdlInput::Action::Back);
}

// In a game steered by the arrows the left stick steers it: the ship goes the stick's way
// and stops when the stick comes back to the middle.
TEST(Gamepad, TheLeftStickSteersTheShip) {
  GameRun run("chaser", allGames());
  run.frames(2);
  SdlInput pad;
  InputState& in = run.world().input();
  ASSERT_TRUE(focusOn(run, "StartButton", "Down"));
  pad.handle(padButton(SDL_CONTROLLER_BUTTON_A, true), in);
  run.frames(2);
  pad.handle(padButton(SDL_CONTROLLER_BUTTON_A, false), in);
  run.frames(2);
  ASSERT_EQ(run.timeScale(), 1) << "A pressed PLAY";
  GameObject* ship = run.find("Player");
  Vec3 from = ship->position();
  pad.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, -32000), in);
  pad.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32000), in);  // up and to the left
  run.frames(20);
  Vec3 to = ship->position();
  EXPECT_LT(to.x, from.x - 0.5f);
  EXPECT_GT(to.y, from.y + 0.5f);
  EXPECT_FALSE(run.shown(KeyFocus::kRing)) << "the stick steered, it moved no focus";
  pad.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0), in);
  pad.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 0), in);
  run.frames(2);
  Vec3 still = ship->position();
  run.frames(20);
  EXPECT_EQ(ship->position().x, still.x);
  EXPECT_EQ(ship->position().y, still.y);
}

}  // namespace
}  // namespace engine::test
