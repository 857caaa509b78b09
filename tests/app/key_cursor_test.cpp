// The cursor of the games whose tap picks an object (bottle, plate, the word puzzle's
// tiles), through their real scenes and the real input path: the arrows move a visible
// cursor among what a tap could reach, to the nearest one that way; Space taps under it
// and never also in the middle of the screen; the mark follows a moving object; a panel
// over the play gives the arrows back to its buttons; a finger ends it.
#include "app/runtime/key_cursor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/games.h"
#include "app/runtime/key_focus.h"
#include "app/runtime/pause_overlay.h"
#include "platform/input/input_state.h"
#include "platform/render/ui_rect.h"
#include "tests/support/game_run.h"

namespace engine::test {
namespace {

// A key down for a frame and up again, as a keyboard sends it.
void key(GameRun& run, const char* name) {
  ASSERT_TRUE(queueKey(run.world().input(), name, true)) << name;
  run.frames(1);
  queueKey(run.world().input(), name, false);
  run.frames(1);
}

KeyCursor* cursorOf(GameRun& run) { return run.world().findComponent<KeyCursor>(); }
std::string targetOf(GameRun& run) {
  GameObject* t = cursorOf(run)->target();
  return t ? t->name() : "";
}
bool markShown(GameRun& run) { return cursorOf(run)->markShown(); }
// The middle of the mark's four corners, in screen pixels.
Vec2 markCentre(GameRun& run) {
  GameObject* mark = cursorOf(run)->gameObject().find(KeyCursor::kMark);
  Rect a = mark->find("Corner0")->getComponent<UIRect>()->screenRect();
  Rect b = mark->find("Corner7")->getComponent<UIRect>()->screenRect();
  return {(a.x + b.x + b.w) / 2, (a.y + b.y + b.h) / 2};
}
Button* focused(GameRun& run) { return run.world().system<KeyFocus>()->focused(); }
bool hasTargets(GameRun& run) { return !cursorOf(run)->candidates().empty(); }

struct TapCase {
  const char* build;
  const char* start;  // the control that starts play
  const char* score;  // the HUD label a smash raises by 10; "" for the word puzzle
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.build; }

class CursorTaps : public ::testing::TestWithParam<TapCase> {};

// The first arrow shows the cursor on something a tap picks; Space is a tap there, which the
// game answers as it answers a finger: a smashed bottle or plate, a tile in the answer row.
TEST_P(CursorTaps, SpaceTapsWhatTheCursorShows) {
  const TapCase& c = GetParam();
  GameRun run(c.build, allGames());
  run.frames(1);
  run.click(c.start);
  ASSERT_NE(cursorOf(run), nullptr) << c.build << " names no targets";
  ASSERT_TRUE(run.runUntil([&] { return hasTargets(run); }, 8))
      << c.build << ": nothing to tap came";
  EXPECT_FALSE(markShown(run)) << "no cursor before a key";
  key(run, "Right");
  ASSERT_TRUE(markShown(run));
  GameObject* tapped = cursorOf(run)->target();
  ASSERT_NE(tapped, nullptr);
  ObjectRef ref(tapped);
  const std::string name = tapped->name();
  run.clearEvents();
  key(run, "Space");
  if (*c.score) {
    EXPECT_EQ(run.label(c.score), "10") << c.build;
    EXPECT_TRUE(!ref || ref->destroyed()) << "the " << name << " under the cursor was smashed";
  } else {
    Vec3 slot = run.world().findPath("Level1/AnswerRow/Slot1")->position();
    EXPECT_NEAR(ref->position().x, slot.x, 0.01f)
        << "tile " << name << " went to the first answer slot";
    EXPECT_NEAR(ref->position().y, slot.y, 0.01f);
    EXPECT_EQ(run.logLines(), std::vector<std::string>{name})
        << "the tap hit that tile and nothing else";
  }
  EXPECT_TRUE(run.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Games, CursorTaps,
                         ::testing::Values(TapCase{"bottle", "StartButton", "Canvas/HUD/Score"},
                                           TapCase{"plate", "StartButton", "Canvas/HUD/Score"},
                                           TapCase{"words", "@Play", ""}),
                         [](const auto& info) { return std::string(info.param.build); });

// Over the word puzzle's two rows of tiles and CHECK: each arrow goes to the nearest tile
// that way, an edge keeps the cursor where it is.
TEST(KeyCursor, ArrowsGoToTheNearestTargetThatWay) {
  GameRun run("words", allGames());
  run.frames(1);
  run.click("@Play");
  key(run, "Left");  // shows the cursor on the letter row, near the middle
  for (int i = 0; i < 6; ++i) key(run, "Left");
  ASSERT_EQ(targetOf(run), "1") << "the top row's left end";
  struct Step {
    const char* arrow;
    const char* to;
  };
  const std::vector<Step> steps = {
      {"Right", "2"}, {"Down", "8"},
      {"Left", "7"},  {"Left", "7"},
      {"Up", "1"},    {"Up", "1"},  // nothing above the letter rows while the answer row is empty
      {"Down", "7"},  {"Down", "CheckLevelButton"},
  };
  for (const Step& s : steps) {
    const std::string from = targetOf(run);
    key(run, s.arrow);
    EXPECT_EQ(targetOf(run), s.to) << s.arrow << " from " << from;
  }
  // A placed tile is tapped where it lies now.
  key(run, "Up");
  const std::string placed = targetOf(run);
  key(run, "Space");
  EXPECT_EQ(targetOf(run), placed) << "the cursor follows its tile into the answer row";
  key(run, "Space");
  EXPECT_EQ(run.logLines().back(), placed);
  Vec3 home = run.world().findPath("Level1/LetterRow/Home" + placed)->position();
  EXPECT_NEAR(cursorOf(run)->target()->position().x, home.x, 0.01f) << "taken back home";
}

// Space with the cursor on one bottle smashes that one, not a bottle in the middle of the
// screen, where Space's own tap would land; Space with nothing to tap taps nowhere.
TEST(KeyCursor, SpaceNeverAlsoTapsTheMiddle) {
  GameRun run("bottle", allGames());
  run.frames(1);
  run.click("StartButton");
  key(run, "Space");
  EXPECT_FALSE(run.world().input().pointerDown()) << "nothing to tap: the game saw no tap at all";
  EXPECT_FALSE(markShown(run));
  ASSERT_TRUE(run.runUntil([&] { return cursorOf(run)->candidates().size() >= 2; }, 10));
  key(run, "Up");
  GameObject* aimed = cursorOf(run)->target();
  ASSERT_NE(aimed, nullptr);
  GameObject* middle = nullptr;
  for (const KeyCursor::Candidate& c : cursorOf(run)->candidates())
    if (c.object != aimed) middle = c.object;
  ASSERT_NE(middle, nullptr);
  // Where the middle of the screen shows the world.
  Vec3 centre = run.world().mainCamera()->screenToWorld(kKeyTapPoint);
  middle->setPosition({centre.x, centre.y, 0});
  ObjectRef aimedRef(aimed), middleRef(middle);
  ASSERT_TRUE(queueKey(run.world().input(), "Space", true));
  run.frames(1);
  EXPECT_TRUE(!aimedRef || aimedRef->destroyed()) << "the bottle under the cursor is smashed";
  EXPECT_TRUE(middleRef && !middleRef->destroyed()) << "the one in the middle is not";
  EXPECT_EQ(run.label("Canvas/HUD/Score"), "10");
  queueKey(run.world().input(), "Space", false);
  run.frames(1);
}

// The mark stays on a flying bottle, frame after frame, wherever the bottle goes.
TEST(KeyCursor, TheMarkFollowsAMovingObject) {
  GameRun run("bottle", allGames());
  run.frames(1);
  run.click("StartButton");
  ASSERT_TRUE(run.runUntil([&] { return hasTargets(run); }, 8));
  key(run, "Down");
  GameObject* bottle = cursorOf(run)->target();
  ASSERT_NE(bottle, nullptr);
  ObjectRef ref(bottle);
  const Vec2 first = KeyCursor::tapPoint(*bottle);
  float travelled = 0;
  for (int i = 0; i < 30 && ref && cursorOf(run)->target() == bottle; ++i) {
    run.frames(1);
    ASSERT_TRUE(markShown(run));
    const Vec2 at = KeyCursor::tapPoint(*bottle);
    const Vec2 mark = markCentre(run);
    EXPECT_LT((mark - at).length(), 1.0f) << "frame " << i;
    travelled = std::max(travelled, (at - first).length());
  }
  EXPECT_GT(travelled, 40) << "the bottle hardly moved: nothing was followed";
}

// The arrows have one owner at a time: a panel's buttons while a panel is over the play
// (the start menu, the pause, the game over), the cursor in play. A finger hides the cursor.
TEST(KeyCursor, PanelsTakeTheArrowsAndPlayGivesThemBack) {
  GameRun run("bottle", allGames());
  run.frames(2);
  key(run, "Down");
  ASSERT_NE(focused(run), nullptr) << "the start menu's button has the focus";
  EXPECT_EQ(focused(run)->gameObject().name(), "StartButton");
  EXPECT_FALSE(markShown(run));
  key(run, "Enter");
  run.frames(2);
  ASSERT_EQ(run.timeScale(), 1) << "Enter started the game";
  ASSERT_TRUE(run.runUntil([&] { return hasTargets(run); }, 8));
  key(run, "Left");
  EXPECT_TRUE(markShown(run)) << "in play the arrows are the cursor's";
  EXPECT_EQ(focused(run), nullptr);
  EXPECT_FALSE(run.shown(KeyFocus::kRing));

  key(run, "P");
  ASSERT_TRUE(run.world().paused());
  EXPECT_FALSE(markShown(run)) << "no cursor over the pause panel";
  key(run, "Down");
  ASSERT_NE(focused(run), nullptr) << "the pause panel's buttons take the arrows";
  key(run, "P");
  ASSERT_FALSE(run.world().paused());
  ASSERT_TRUE(run.runUntil([&] { return hasTargets(run); }, 8));
  run.frames(1);
  EXPECT_TRUE(markShown(run)) << "back in play, the cursor is back";
  EXPECT_EQ(focused(run), nullptr);

  run.tap(600, 300);  // a finger: the player plays by touch now
  EXPECT_FALSE(markShown(run));

  ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/GameOver"); }, 90))
      << "four bottles land";
  key(run, "Down");
  ASSERT_NE(focused(run), nullptr);
  EXPECT_EQ(focused(run)->gameObject().name(), "RestartButton");
  EXPECT_FALSE(markShown(run));
}

}  // namespace
}  // namespace engine::test
