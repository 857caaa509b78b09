// The sounds a player hears in the real games, counted by the silent backend of a
// headless run: every button clicks as it acts, a hold control as it goes down, and the
// scenes' sound cues answer the game's own presses and contacts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/games.h"
#include "app/runtime/modules.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/silent_audio.h"
#include "tests/support/game_run.h"

namespace engine::test {
namespace {

SilentAudio& audioOfRun(GameRun& run) { return static_cast<SilentAudio&>(*audioOf(run.world())); }

struct Step {
  enum Kind { Click, Hold, Let } kind;
  std::string control;
};

struct ClickCase {
  const char* name;
  const char* build;
  std::vector<Step> steps;
  std::map<std::string, int> plays;  // clip -> plays after the steps
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ButtonSounds : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ButtonSounds, EachControlSoundsOnceAsItActs) {
  const ClickCase& c = GetParam();
  GameRun run(c.build, allGames());
  ASSERT_TRUE(run.started());
  for (const Step& s : c.steps) {
    std::string error;
    if (s.kind == Step::Click) {
      run.click(s.control);
    } else {
      ASSERT_TRUE(s.kind == Step::Hold ? run.runtime().hold(s.control, error) : run.runtime().let(s.control, error))
          << error;
      run.frames(2);
    }
  }
  SilentAudio& audio = audioOfRun(run);
  for (auto& [clip, n] : c.plays) EXPECT_EQ(audio.playCount(clip), n) << clip;
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Games, ButtonSounds,
    ::testing::Values(
        ClickCase{"menu_button", "plate", {{Step::Click, "StartButton"}}, {{"click", 1}}},
        // A hold control clicks as the finger goes down, not again as it lifts.
        ClickCase{"hold_control",
                  "dodger",
                  {{Step::Click, "PlayButton"}, {Step::Click, "GoButton"}, {Step::Hold, "LeftControl"}},
                  {{"click", 3}}},
        ClickCase{"hold_control_let_go",
                  "dodger",
                  {{Step::Click, "PlayButton"},
                   {Step::Click, "GoButton"},
                   {Step::Hold, "LeftControl"},
                   {Step::Let, "LeftControl"}},
                  {{"click", 3}}},
        // The flip runner's whole-screen control sounds its own jump instead of a click.
        ClickCase{"control_with_its_own_sound",
                  "flip",
                  {{Step::Click, "StartButton"}, {Step::Click, "TapArea"}, {Step::Click, "TapArea"}},
                  {{"click", 1}, {"jump", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonSounds, TheClickGoesThroughTheListenerVolume) {
  GameRun run("plate", allGames());
  run.world().setListenerVolume(0.25f);
  run.click("StartButton");
  SilentAudio& audio = audioOfRun(run);
  EXPECT_EQ(audio.playCount("click"), 1);
  EXPECT_EQ(audio.listenerVolume(), 0.25f);
}

TEST(SceneSoundCues, TheFlipRunnerSoundsAHitWhenItMeetsAnObstacle) {
  GameRun run("flip", allGames());
  run.click("StartButton");
  SilentAudio& audio = audioOfRun(run);
  EXPECT_EQ(audio.playCount("hit"), 0);
  ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/GameOver"); }, 15)) << "never flipping, it is hit";
  EXPECT_EQ(audio.playCount("hit"), 1);
}

TEST(SceneSoundCues, TheChasersShotsSoundAsTheyAreFiredAndAsTheyHit) {
  GameRun run("chaser", allGames());
  run.click("StartButton");
  SilentAudio& audio = audioOfRun(run);
  ASSERT_TRUE(run.runUntil([&] { return audio.playCount("hit") > 0; }, 20)) << "a ship that never moves is hit";
  EXPECT_GE(audio.playCount("shoot"), audio.playCount("hit"));
}

TEST(SceneSoundCues, AMissileSoundsAHitOnThePlane) {
  GameRun run("flight", allGames());
  run.click("StartButton");
  if (run.shown("GotItButton")) run.click("GotItButton");  // the first flight's tutorial
  SilentAudio& audio = audioOfRun(run);
  ASSERT_TRUE(run.runUntil([&] { return audio.playCount("hit") > 0; }, 30)) << "a plane flying straight is hit";
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

}  // namespace
}  // namespace engine::test
