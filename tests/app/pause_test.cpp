// The pause the runtime lays over every game, through the real scenes: a paused game
// stands wholly still and, resumed, goes on exactly as if it had never paused (its scene
// matches a twin run that never paused); its time scale, store and ad asks are left
// alone, a frozen start menu included; the tap on the control is not the game's; Restart
// runs the game's own restart with its ad ask; Back returns to the collection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/games.h"
#include "app/runtime/clocked_session.h"
#include "app/runtime/pause_overlay.h"
#include "app/runtime/script.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/silent_audio.h"
#include "platform/render/button.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"
#include "tests/support/game_run.h"

namespace engine::test {
namespace {

using Views = std::vector<Runtime::ObjectView>;

// The game's own objects, without the overlay's, as positions a player sees.
std::vector<std::string> gameView(Runtime& rt) {
  std::vector<std::string> out;
  for (const Runtime::ObjectView& v : rt.sceneView()) {
    if (v.path.rfind(PauseOverlay::kRoot, 0) == 0) continue;
    out.push_back(v.path + " " + std::to_string(v.position.x) + " " + std::to_string(v.position.y) + " " +
                  std::to_string(v.position.z) + " " + v.text.value_or(""));
  }
  return out;
}

struct PlayCase {
  const char* name;
  const char* build;
  std::vector<const char*> start;  // the clicks that start play
  const char* action;              // a control pressed during play, before the pause
};

class PauseInPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PauseInPlay, StandsStillAndGoesOnAsIfItHadNeverPaused) {
  const PlayCase& c = GetParam();
  GameRun paused(c.build, allGames());
  GameRun twin(c.build, allGames());
  for (GameRun* run : {&paused, &twin}) {
    for (const char* control : c.start) run->click(control);
    run->frames(30);
    if (c.action) run->click(c.action);
    run->frames(5);
  }
  ASSERT_TRUE(paused.shown(PauseOverlay::kControl));
  const float scale = paused.timeScale();
  const std::size_t adCalls = paused.ads().calls().size();

  // A tap on the control pauses on its press; the game never sees that tap.
  paused.click(PauseOverlay::kControl);
  ASSERT_TRUE(paused.world().paused());
  EXPECT_TRUE(paused.shown(PauseOverlay::kPanel));
  const auto still = gameView(paused.runtime());
  const double time = paused.world().time().timePrecise();
  paused.frames(120);
  EXPECT_EQ(gameView(paused.runtime()), still) << "something moved while paused";
  EXPECT_EQ(paused.world().time().timePrecise(), time);
  EXPECT_EQ(paused.timeScale(), scale);

  paused.click(PauseOverlay::kResume);
  EXPECT_FALSE(paused.world().paused());
  EXPECT_FALSE(paused.shown(PauseOverlay::kPanel));
  EXPECT_EQ(paused.timeScale(), scale);
  // The resume click's second frame ran the game, as the twin's did; then both play on.
  twin.frames(1);
  paused.frames(90);
  twin.frames(90);
  EXPECT_EQ(gameView(paused.runtime()), gameView(twin.runtime()));
  EXPECT_EQ(paused.settings().snapshot(), twin.settings().snapshot());
  EXPECT_EQ(paused.ads().calls().size(), twin.ads().calls().size());
  EXPECT_EQ(paused.ads().calls().size() - adCalls, twin.ads().calls().size() - adCalls);

}

INSTANTIATE_TEST_SUITE_P(
    Games, PauseInPlay,
    ::testing::Values(PlayCase{"PinsWithAPinInFlight", "pins", {"StartButton"}, "ShootButton"},
                      PlayCase{"RoadOnTheMove", "road", {"PlayButton"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The control sits clear of what each game shows in play: its buttons, readouts and icons
// (the word puzzle's Restart and the bottle game's lives are in the top left corner).
struct StartCase {
  const char* build;
  std::vector<const char*> start;  // the clicks that start play
};

class PauseControl : public ::testing::TestWithParam<StartCase> {};

TEST_P(PauseControl, CoversNothingTheGameShowsInPlay) {
  GameRun run(GetParam().build, allGames());
  for (const char* control : GetParam().start) run.click(control);
  run.seconds(1.5f);
  GameObject* control = run.world().findPath(std::string(PauseOverlay::kRoot) + "/" + PauseOverlay::kControl);
  ASSERT_TRUE(control && control->activeInHierarchy());
  const Rect at = control->getComponent<UIRect>()->screenRect();
  for (GameObject* o : run.world().allObjects()) {
    const GameObject* top = o;
    while (top->parent()) top = top->parent();
    if (!o->activeInHierarchy() || top->name() == PauseOverlay::kRoot) continue;
    auto* rect = o->getComponent<UIRect>();
    bool shows = o->getComponent<Button>() || o->getComponent<TextLabel>() || o->getComponent<UIImage>();
    if (!rect || !shows) continue;
    const Rect r = rect->screenRect();
    bool overlap = at.x < r.x + r.w && r.x < at.x + at.w && at.y < r.y + r.h && r.y < at.y + at.h;
    // What the control lies wholly on (a header bar, the flip game's tap-anywhere area) is not
    // covered: the rest of it still shows and takes taps.
    bool under = !o->getComponent<TextLabel>() && r.x <= at.x && r.y <= at.y && at.x + at.w <= r.x + r.w &&
                 at.y + at.h <= r.y + r.h;
    EXPECT_FALSE(overlap && !under) << "the pause control at " << at.x << "," << at.y << " covers " << o->name();
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryGame, PauseControl,
    ::testing::Values(StartCase{"stack", {"PlayButton"}}, StartCase{"words", {"PlayButton"}},
                      StartCase{"pins", {"StartButton"}}, StartCase{"flight", {"StartButton", "GotItButton"}},
                      StartCase{"flight11", {"StartButton", "GotItButton"}}, StartCase{"bottle", {"StartButton"}},
                      StartCase{"plate", {"StartButton"}}, StartCase{"flip", {"StartButton"}},
                      StartCase{"rider", {"StartButton"}}, StartCase{"crate", {"StartButton"}},
                      StartCase{"colorswitch", {"StartButton"}}, StartCase{"dodger", {"PlayButton"}},
                      StartCase{"turret", {"StartButton"}}, StartCase{"chaser", {"StartButton"}},
                      StartCase{"balls", {"PlayButton"}}, StartCase{"road", {"PlayButton"}}),
    [](const auto& info) { return std::string(info.param.build); });

TEST(Pause, BehindAFrozenStartMenuResumesFrozen) {
  GameRun run("pins", allGames());
  run.frames(5);
  ASSERT_EQ(run.timeScale(), 0) << "the start menu freezes its game";
  const auto store = run.settings().snapshot();
  const std::size_t asks = run.ads().calls().size();
  // P (or a gamepad's Start) toggles: the virtual button "Pause".
  run.world().input().queue({InputEvent::Kind::ButtonDown, {}, PauseOverlay::kButton});
  run.frames(1);
  EXPECT_TRUE(run.world().paused());
  run.world().input().queue({InputEvent::Kind::ButtonUp, {}, PauseOverlay::kButton});
  run.frames(30);
  run.world().input().queue({InputEvent::Kind::ButtonDown, {}, PauseOverlay::kButton});
  run.frames(1);
  EXPECT_FALSE(run.world().paused());
  EXPECT_EQ(run.timeScale(), 0) << "resume gives back the frozen menu, not a running game";
  EXPECT_EQ(run.settings().snapshot(), store);
  EXPECT_EQ(run.ads().calls().size(), asks) << "pausing asks for no ad";
  run.click("StartButton");
  EXPECT_EQ(run.timeScale(), 1);
}

// The game's sounds hold with it: the flip runner's jump, still sounding when the window
// loses its focus, is held through the pause and goes on to its end on Resume.
TEST(Pause, SoundsHoldWhilePausedAndGoOnWhenResumed) {
  GameRun run("flip", allGames());
  run.click("StartButton");
  auto* audio = dynamic_cast<SilentAudio*>(audioOf(run.world()));
  ASSERT_NE(audio, nullptr);
  const int jumps = audio->playCount("jump");
  run.click("TapArea");
  ASSERT_EQ(audio->playCount("jump"), jumps + 1);
  ASSERT_GT(audio->soundingCount(), 0) << "the jump sounds";
  ASSERT_TRUE(run.runtime().pause());
  EXPECT_TRUE(audio->paused());
  const int held = audio->heldCount();
  EXPECT_EQ(held, audio->soundingCount()) << "everything sounding is held";
  run.frames(120);
  EXPECT_EQ(audio->heldCount(), held) << "nothing ran out during the pause";
  run.click(PauseOverlay::kResume);
  EXPECT_FALSE(audio->paused());
  EXPECT_EQ(audio->heldCount(), 0);
  run.frames(30);
  EXPECT_EQ(audio->soundingCount(), 0) << "resumed, they went on to their end";

  // P pauses the same way.
  run.click("TapArea");
  ASSERT_GT(audio->soundingCount(), 0);
  run.world().input().queue({InputEvent::Kind::ButtonDown, {}, PauseOverlay::kButton});
  run.frames(1);
  EXPECT_TRUE(audio->paused());
  EXPECT_GT(audio->heldCount(), 0);
}

TEST(Pause, RestartRunsTheGamesOwnRestartWithItsAdAsk) {
  GameRun run("pins", allGames());
  run.click("StartButton");
  run.frames(30);
  const int loads = countStartingWith([&] {
    std::vector<std::string> scenes;
    for (const RunEvent& e : run.runtime().events())
      if (e.kind == "scene") scenes.push_back(e.text);
    return scenes;
  }(), "Dartwheel");
  const std::size_t asks = run.ads().calls().size();
  ASSERT_TRUE(run.runtime().pause());
  run.click(PauseOverlay::kRestart);
  int after = 0;
  for (const RunEvent& e : run.runtime().events())
    if (e.kind == "scene" && e.text.rfind("Dartwheel", 0) == 0) ++after;
  EXPECT_EQ(after, loads + 1) << "the scene is loaded again";
  EXPECT_GT(run.ads().calls().size(), asks) << "the game's restart asks for its ad";
  EXPECT_FALSE(run.world().paused());
  EXPECT_TRUE(run.shown("Canvas/MainMenu")) << "the game starts over at its menu";
  EXPECT_TRUE(run.shown(PauseOverlay::kControl));
}

TEST(Pause, BackLeavesForTheCollectionWhichHasNoPause) {
  GameRun run("road", allGames());
  run.click("PlayButton");
  ASSERT_TRUE(run.runtime().pause());
  EXPECT_FALSE(run.runtime().pause()) << "already paused";
  run.click(PauseOverlay::kBack);
  EXPECT_EQ(run.world().build().name, "hub");
  EXPECT_FALSE(run.world().paused());
  EXPECT_FALSE(run.shown(PauseOverlay::kControl));
  EXPECT_FALSE(run.runtime().pause()) << "the hub does not pause";
  EXPECT_EQ(run.timeScale(), 1);
}

// A window's focus loss pauses and is recorded as `pause`, P as `press Pause`; the script
// replayed headless pauses and resumes at the same frames, to the same scene.
TEST(Pause, RecordedPausesReplayToTheSameGame) {
  GameRun window("road", allGames());
  RecordingHeader header;
  header.build = "road";
  ClockedSession session(window.runtime(), header);
  std::string error;
  ASSERT_TRUE(window.runtime().click("PlayButton", error)) << error;
  session.advance(0.5);
  ASSERT_TRUE(session.pause());
  EXPECT_FALSE(session.pause()) << "a pause that did nothing is not recorded";
  session.advance(0.5);
  window.world().input().queue({InputEvent::Kind::ButtonDown, {}, PauseOverlay::kButton});
  window.world().input().queue({InputEvent::Kind::ButtonUp, {}, PauseOverlay::kButton});
  session.advance(0.5);
  EXPECT_FALSE(window.world().paused());
  const long end = window.world().time().frameCount();
  const std::string text = session.recorder().text();
  EXPECT_NE(text.find(" pause\n"), std::string::npos) << text;
  EXPECT_NE(text.find("press \"Pause\""), std::string::npos) << text;

  GameRun replay("road", allGames());
  std::vector<std::string> errors;
  Script script = Script::parse(text, errors);
  ASSERT_TRUE(errors.empty());
  bool pausedOnReplay = false;
  for (long f = 1; f <= end; ++f) {
    script.runDue(replay.runtime(), f, 0);
    replay.frames(1);
    pausedOnReplay = pausedOnReplay || replay.world().paused();
  }
  EXPECT_TRUE(pausedOnReplay);
  EXPECT_FALSE(replay.world().paused());
  EXPECT_EQ(gameView(replay.runtime()), gameView(window.runtime()));
}

}  // namespace
}  // namespace engine::test
