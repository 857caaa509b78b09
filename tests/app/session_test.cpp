// The window's session without a window: the fixed game clock fed the real time a display
// presents at, the player's input queued as the window's event loop queues it, and the
// recording it makes replayed by the real program, headless, to the same end.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/games.h"
#include "app/run_dumps.h"
#include "app/runtime/clocked_session.h"
#include "app/runtime/key_cursor.h"
#include "app/runtime/key_focus.h"
#include "app/runtime/modules.h"
#include "platform/core/frame_clock.h"
#include "platform/core/world.h"
#include "platform/data/file_asset_source.h"
#include "platform/input/input_state.h"
#include "platform/render/text_label.h"
#include "tests/support/run_command.h"
#include "tests/support/test_folder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- the clock alone

struct ClockCase {
  const char* name;
  std::vector<double> presents;  // real seconds between presented frames, repeated
  double seconds;                // of real time fed
  int least, most;               // game frames run in all
  int mostAtOnce;                // the most run by one present
};

class FrameClockPace : public ::testing::TestWithParam<ClockCase> {};

TEST_P(FrameClockPace, RunsSixtyGameFramesASecondWhateverThePresentRate) {
  const ClockCase& c = GetParam();
  FrameClock clock;
  int total = 0, mostAtOnce = 0;
  double fed = 0;
  for (std::size_t i = 0; fed < c.seconds - 1e-9; ++i) {
    double dt = c.presents[i % c.presents.size()];
    fed += dt;
    int n = clock.advance(dt);
    total += n;
    mostAtOnce = std::max(mostAtOnce, n);
  }
  EXPECT_GE(total, c.least);
  EXPECT_LE(total, c.most);
  EXPECT_EQ(mostAtOnce, c.mostAtOnce);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FrameClockPace,
    ::testing::Values(ClockCase{"At60Hz", {1.0 / 60}, 10, 600, 600, 1}, ClockCase{"At120Hz", {1.0 / 120}, 10, 600, 600, 1},
                      ClockCase{"At90Hz", {1.0 / 90}, 10, 599, 601, 1}, ClockCase{"At144Hz", {1.0 / 144}, 10, 599, 601, 1},
                      ClockCase{"At30Hz", {1.0 / 30}, 10, 600, 600, 2},
                      // A present's time jitters about a frame: still one game frame each.
                      ClockCase{"JitteredAround60Hz", {0.0152, 0.0181, 0.0165, 0.0169}, 10, 598, 602, 1},
                      // A stall of a second catches up four frames, and the rest slips.
                      ClockCase{"AStalledSecond", {1.0}, 1, 4, 4, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameClock, TimeThatCannotBeIsNoTime) {
  FrameClock clock;
  EXPECT_EQ(clock.advance(-1), 0);
  EXPECT_EQ(clock.advance(std::nan("")), 0);
  EXPECT_EQ(clock.advance(1.0 / 60), 1);
}

// ---------------------------------------------------------------- sessions

RuntimeOptions sessionOptions(const std::string& build) {
  RuntimeOptions o;
  o.assets = MINIGAMES_SOURCE_DIR;
  // As the program finds them: the hub's pictures are made into the build's assets.
  o.assetSource = std::make_shared<FileAssetSource>(MINIGAMES_SOURCE_DIR, std::vector<fs::path>{MINIGAMES_BUILD_ASSETS});
  o.build = build;
  o.adsMode = "house";
  return o;
}

RecordingHeader headerFor(const std::string& build) {
  RecordingHeader h;
  h.version = "test";
  h.build = build;
  h.seed = 1;
  h.ads = "house";
  return h;
}

// A press and release where the named control is, as a window's event loop queues a
// click: the mouse moves there, goes down, and up a moment later.
struct Click {
  double at;  // real seconds into the session
  std::string control;
};

// Plays `clicks` at their real times on a display presenting every `presents` seconds
// (cycled), for `seconds`; what `each` sees after every present that ran a game frame.
void play(ClockedSession& session, Runtime& rt, const std::vector<double>& presents, double seconds,
          const std::vector<Click>& clicks, const std::function<void()>& each = {}) {
  double cycle = 0;
  for (double p : presents) cycle += p;
  double now = 0;
  std::size_t next = 0;
  bool pressed = false;
  Vec2 at{};
  for (std::size_t i = 0; now < seconds - 1e-9; ++i) {
    double dt = presents[i % presents.size()];
    // Summed from whole cycles, so no rounding drifts a present across a click's time.
    now = static_cast<double>((i + 1) / presents.size()) * cycle;
    for (std::size_t k = 0; k < (i + 1) % presents.size(); ++k) now += presents[k];
    // What the window polls before it runs the frames due.
    if (pressed) {
      rt.world().input().queue({InputEvent::Kind::PointerUp, at, {}, 0});
      pressed = false;
    }
    if (next < clicks.size() && clicks[next].at <= now + 1e-9) {
      GameObject* o = rt.world().findObject(clicks[next].control);
      ASSERT_NE(o, nullptr) << clicks[next].control;
      at = *modules::screenPointOf(*o);
      rt.world().input().queue({InputEvent::Kind::PointerMove, at, {}, 0});
      rt.world().input().queue({InputEvent::Kind::PointerDown, at, {}, 0});
      pressed = true;
      ++next;
    }
    if (session.advance(dt) > 0 && each) each();
  }
}

// The pin shooter's pins, frame by frame: "frame: x y; x y; ..."
std::map<long, std::string> pinFlight(const std::vector<double>& presents) {
  Runtime rt(sessionOptions("pins"), allGames());
  std::string error;
  EXPECT_TRUE(rt.start(error)) << error;
  ClockedSession session(rt, headerFor("pins"));
  std::map<long, std::string> frames;
  play(session, rt, presents, 2.5, {{0.5, "StartButton"}, {1.0, "ShootButton"}}, [&] {
    std::ostringstream line;
    for (GameObject* pin : rt.world().findObjectsWithTag("Pin"))
      line << pin->position().x << " " << pin->position().y << "; ";
    frames[rt.world().time().frameCount()] = line.str();
  });
  return frames;
}

// A pin's flight is the same frame for frame whether the display shows 60 or 120 frames a
// second: the game's frames are the fixed clock's, not the display's.
TEST(WindowClock, APinFliesTheSameFramesAt60And120Hz) {
  std::map<long, std::string> at60 = pinFlight({1.0 / 60});
  std::map<long, std::string> at120 = pinFlight({1.0 / 120});
  ASSERT_GT(at60.size(), 140u);
  EXPECT_EQ(at60, at120);
  int flying = 0;
  for (auto& [frame, pins] : at60) flying += !pins.empty();
  EXPECT_GT(flying, 30) << "a pin was shot and flew";
}

// A session on a jittering display, recorded: the real program replays the recording
// headless to the very scene and store the session ended with.
TEST(WindowRecording, ASessionReplaysHeadlessToTheSameEnd) {
  const fs::path dir = testFolder("session-replay");
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string sceneDump, storeDump, recording;
  {
    Runtime rt(sessionOptions("hub"), allGames());
    std::string error;
    ASSERT_TRUE(rt.start(error)) << error;
    rt.store().setInt("best.pins", 3);  // progress from before: in the header
    ClockedSession session(rt, headerFor("hub"));
    std::vector<Click> clicks = {{0.6, "pins"}, {1.4, "StartButton"}};
    for (int i = 0; i < 12; ++i) clicks.push_back({2.0 + i * 0.23, "ShootButton"});
    play(session, rt, {0.0152, 0.0181, 0.0165, 0.0169, 0.0333}, 6.0, clicks);
    ASSERT_FALSE(session.back()) << "back from the game to the hub";
    play(session, rt, {1.0 / 60}, 0.5, {});
    session.quit();
    std::ostringstream scene, store;
    printSceneDump(rt, scene);
    printStoreDump(rt, store);
    sceneDump = scene.str();
    storeDump = store.str();
    recording = session.recorder().text();
    ASSERT_NE(recording.find("#! store 3 best.pins"), std::string::npos) << recording;
  }
  std::ofstream(dir / "recording.txt") << recording;
  CommandResult replay = runCommandWithStatus(
      MINIGAMES_EXE, {"--headless", "--script", (dir / "recording.txt").string(), "--dump-scene", "--dump-store"});
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  std::string replayedScene, replayedStore;
  std::istringstream lines(replay.output);
  for (std::string l; std::getline(lines, l);) {
    if (l.find("\tobject\t") != std::string::npos) replayedScene += l + "\n";
    if (l.find("\tstore\t") != std::string::npos) replayedStore += l + "\n";
  }
  EXPECT_EQ(replayedScene, sceneDump);
  EXPECT_EQ(replayedStore, storeDump);
  EXPECT_NE(sceneDump.find("\tobject\tCanvas/Header/Title\t"), std::string::npos) << "the session ended in the hub";
  fs::remove_all(dir);
}

// A session played with keys alone, the bottles picked with the cursor, recorded: the
// replay's cursor sends Space's taps to the same bottles, to the same end.
TEST(WindowRecording, AKeyboardSessionWithTheCursorReplaysToTheSameEnd) {
  const fs::path dir = testFolder("session-keys-replay");
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string sceneDump, recording;
  {
    Runtime rt(sessionOptions("bottle"), allGames());
    std::string error;
    ASSERT_TRUE(rt.start(error)) << error;
    ClockedSession session(rt, headerFor("bottle"));
    InputState& in = rt.world().input();
    const char* held = nullptr;
    const std::vector<double> presents = {0.0152, 0.0181, 0.0165, 0.0169, 0.0333};
    double now = 0;
    for (std::size_t i = 0; now < 12; ++i) {
      // One key at a time, each held for a present: Down then Enter start the game; then
      // an arrow towards the lowest bottle, or Space on it.
      if (held) {
        queueKey(in, held, false);
        held = nullptr;
      } else if (now > 0.3) {
        auto* cursor = rt.world().findComponent<KeyCursor>();
        auto* focus = rt.world().system<KeyFocus>()->focused();
        if (rt.world().time().timeScale() == 0) {
          held = focus ? "Enter" : "Down";
        } else if (cursor) {
          const GameObject* want = nullptr;
          for (const KeyCursor::Candidate& c : cursor->candidates())
            if (!want || c.object->position().y < want->position().y) want = c.object;
          if (want && cursor->markShown() && cursor->target() == want) {
            held = "Space";
          } else if (want) {
            Vec2 d = cursor->target() && cursor->markShown()
                         ? KeyCursor::tapPoint(*want) - KeyCursor::tapPoint(*cursor->target())
                         : Vec2{0, 1};
            held = std::abs(d.x) > std::abs(d.y) ? (d.x > 0 ? "Right" : "Left") : (d.y > 0 ? "Down" : "Up");
          }
        }
        if (held) queueKey(in, held, true);
      }
      double dt = presents[i % presents.size()];
      now += dt;
      session.advance(dt);
    }
    session.quit();
    const std::string score = rt.world().findPath("Canvas/HUD/Score")->getComponent<TextLabel>()->text();
    ASSERT_NE(score, "0") << "the keys smashed no bottle";
    std::ostringstream scene;
    printSceneDump(rt, scene);
    sceneDump = scene.str();
    recording = session.recorder().text();
  }
  std::ofstream(dir / "recording.txt") << recording;
  CommandResult replay =
      runCommandWithStatus(MINIGAMES_EXE, {"--headless", "--script", (dir / "recording.txt").string(), "--dump-scene"});
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  std::string replayedScene;
  std::istringstream lines(replay.output);
  for (std::string l; std::getline(lines, l);)
    if (l.find("\tobject\t") != std::string::npos) replayedScene += l + "\n";
  EXPECT_EQ(replayedScene, sceneDump);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine::test
