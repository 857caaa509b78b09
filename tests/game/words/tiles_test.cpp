// Letter tiles and the answer check, played through the real Glyphquiz scene: taps on
// tiles by their screen position, the check button, and what the player then sees.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/render/ui_image.h"
#include "tests/game/words/words_run.h"

namespace words_test {
namespace {

// Where every tile of the shown level lies now.
std::map<std::string, Vec3> tilePlaces(WordsRun& w) {
  std::map<std::string, Vec3> out;
  for (int k = 1; k <= 12; ++k) out[std::to_string(k)] = w.tile(std::to_string(k));
  return out;
}

void expectUnmoved(WordsRun& w, const std::map<std::string, Vec3>& before) {
  for (auto& [name, place] : before) EXPECT_TRUE(samePlace(w.tile(name), place)) << "tile " << name;
}

TEST(WordTiles, SceneOpensOnLevelOneUnderTheStartOverlay) {
  WordsRun w;
  EXPECT_EQ(w.shownLevel(), "Level1");
  EXPECT_TRUE(w->shown("Canvas/MainMenu"));
  EXPECT_FALSE(w->shown("Canvas/LevelFinished"));
  EXPECT_FALSE(w->shown("Canvas/IncorrectAnswer"));
  EXPECT_FALSE(w->shown("Canvas/ThankYou"));
  EXPECT_EQ(w->adCalls(), (std::vector<std::string>{"cache Level Complete", "cache Default"}));
  for (int k = 1; k <= 12; ++k)
    EXPECT_TRUE(samePlace(w.tile(std::to_string(k)), w.home(std::to_string(k))));

  // Opaque: the level waits unseen behind it.
  auto* overlay = w->world().findPath("Canvas/MainMenu")->getComponent<engine::UIImage>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->color.a, 1.0f);

  w->click("@Play");
  EXPECT_FALSE(w->shown("Canvas/MainMenu"));
  EXPECT_TRUE(w->shown("Canvas/Controls"));
  EXPECT_TRUE(w->errors().empty()) << w->errors().front();
}

// The time scale is global and another game may leave it at 0: the puzzle never changes
// it and plays the same, since taps, the check and the panels are per-frame steps.
TEST(WordTiles, PuzzlePlaysAtTimeScaleZeroAndLeavesItThere) {
  WordsRun w;
  w->world().time().setTimeScale(0);
  w->click("@Play");
  auto sun = w.tilesSpelling("SUN");
  w.clickAll({sun[0], sun[2]});
  w->click(sun[2]);
  EXPECT_TRUE(samePlace(w.tile(sun[2]), w.home(sun[2])));
  w.clickAll({sun[1], sun[2], "CheckLevelButton"});
  EXPECT_TRUE(w->shown("Canvas/LevelFinished"));
  w->click("@NextLevel");
  w->frames(1);
  EXPECT_EQ(w.shownLevel(), "Level2");
  EXPECT_EQ(w->world().time().timeScale(), 0.0f);
}

// The start overlay hides the level: a tap on it must not move a tile the player cannot
// see. It still is a tap for the tiles, so it logs what it hit (the overlay's cover).
TEST(WordTiles, TapsOnTheStartOverlayMoveNoTile) {
  WordsRun w;
  auto before = tilePlaces(w);
  auto sun = w.tilesSpelling("SUN");
  w->clearEvents();
  w.clickAll({sun[0], sun[1], sun[2], "CheckLevelButton"});
  expectUnmoved(w, before);
  EXPECT_EQ(w.logCount("Level Incomplete!!!!!") + w.logCount("Level Complete!!!!!"), 0);
  for (auto& line : w->logLines()) EXPECT_EQ(line, "StartCover");

  w->click("@Play");
  w->click(sun[0]);
  EXPECT_TRUE(samePlace(w.tile(sun[0]), w.slot(1)));
}

TEST(WordTiles, TapOnEmptySpaceChangesNothing) {
  WordsRun w;
  w->click("@Play");
  auto before = tilePlaces(w);
  auto logBefore = w->logLines();
  w->tap(30, 1260);  // below the check button
  w->tap(360, 560);  // between the picture and the answer row
  expectUnmoved(w, before);
  EXPECT_EQ(w->logLines(), logBefore);
}

TEST(WordTiles, PlacedTilesFillTheAnswerRowLeftToRightAndLogTheirNames) {
  WordsRun w;
  w->click("@Play");
  auto tiles = w.distractors("SUN");
  w->clearEvents();
  w.clickAll({tiles[0], tiles[1]});
  EXPECT_TRUE(samePlace(w.tile(tiles[0]), w.slot(1)));
  EXPECT_TRUE(samePlace(w.tile(tiles[1]), w.slot(2)));
  EXPECT_EQ(w->logLines(), (std::vector<std::string>{tiles[0], tiles[1]}));
}

TEST(WordTiles, OnlyTheLastPlacedTileComesBack) {
  WordsRun w;
  w->click("@Play");
  auto t = w.distractors("SUN");
  w.clickAll({t[0], t[1], t[2]});
  // Earlier tiles ignore taps while a later one lies after them.
  w.clickAll({t[0], t[1]});
  EXPECT_TRUE(samePlace(w.tile(t[0]), w.slot(1)));
  EXPECT_TRUE(samePlace(w.tile(t[1]), w.slot(2)));
  EXPECT_TRUE(samePlace(w.tile(t[2]), w.slot(3)));

  w->click(t[2]);
  EXPECT_TRUE(samePlace(w.tile(t[2]), w.home(t[2])));
  w->click(t[0]);
  EXPECT_TRUE(samePlace(w.tile(t[0]), w.slot(1))) << "still not the last one";
  w->click(t[1]);
  EXPECT_TRUE(samePlace(w.tile(t[1]), w.home(t[1])));
  w->click(t[0]);
  EXPECT_TRUE(samePlace(w.tile(t[0]), w.home(t[0])));

  // The row is empty again: the next tile goes to the first slot.
  w->click(t[3]);
  EXPECT_TRUE(samePlace(w.tile(t[3]), w.slot(1)));
}

TEST(WordTiles, FullRowIgnoresHomeTilesAndTheCheckWaitsForAFullRow) {
  WordsRun w;
  w->click("@Play");
  auto t = w.distractors("SUN");
  w.clickAll({t[0], t[1]});
  w->click("CheckLevelButton");
  EXPECT_EQ(w.logCount("Level Incomplete!!!!!"), 0);
  EXPECT_EQ(w.logCount("Level Complete!!!!!"), 0);
  EXPECT_FALSE(w->shown("Canvas/IncorrectAnswer"));
  EXPECT_EQ(w.logCount("CheckLevelButton"), 1) << "the tap itself still hits the button";

  w.clickAll({t[2], t[3]});  // SUN has three slots: the fourth tile stays home
  EXPECT_TRUE(samePlace(w.tile(t[2]), w.slot(3)));
  EXPECT_TRUE(samePlace(w.tile(t[3]), w.home(t[3])));
}

TEST(WordTiles, ThreeWrongPositionsLogThreeTimesAndShowThePanelOnce) {
  WordsRun w;
  w->click("@Play");
  auto sun = w.tilesSpelling("SUN");
  w.clickAll({sun[2], sun[0], sun[1]});  // N S U: every position wrong
  w->clearEvents();
  w->click("CheckLevelButton");
  EXPECT_EQ(w.logCount("Level Incomplete!!!!!"), 3);
  EXPECT_TRUE(w->shown("Canvas/IncorrectAnswer"));
  EXPECT_FALSE(w->shown("Canvas/LevelFinished"));
  EXPECT_TRUE(w->adCalls().empty());

  w->click("@IncorrectAnswerDisable");
  EXPECT_FALSE(w->shown("Canvas/IncorrectAnswer"));
  // The wrong row stays; taking the tiles back and spelling it right completes the level.
  w.clickAll({sun[1], sun[0], sun[2], sun[0], sun[1], sun[2], "CheckLevelButton"});
  EXPECT_EQ(w.logCount("Level Complete!!!!!"), 1);
  EXPECT_TRUE(w->shown("Canvas/LevelFinished"));
}

TEST(WordTiles, OneWrongPositionLogsOnce) {
  WordsRun w;
  w->click("@Play");
  auto sun = w.tilesSpelling("SUN");
  auto other = w.distractors("SUN");
  w.clickAll({sun[0], sun[1], other[0], "CheckLevelButton"});
  EXPECT_EQ(w.logCount("Level Incomplete!!!!!"), 1);
  EXPECT_EQ(w.logCount("Level Complete!!!!!"), 0);
}

TEST(WordTiles, RightAnswerShowsTheFinishedPanelAndAsksForAnAd) {
  WordsRun w;
  w->click("@Play");
  w.clickAll(w.tilesSpelling("SUN"));
  w->clearEvents();
  w->click("CheckLevelButton");
  EXPECT_EQ(w.logCount("Level Complete!!!!!"), 1);
  EXPECT_EQ(w.logCount("Level Incomplete!!!!!"), 0);
  EXPECT_TRUE(w->shown("Canvas/LevelFinished"));
  EXPECT_FALSE(w->shown("Canvas/IncorrectAnswer"));
  EXPECT_EQ(w->adCalls(),
            (std::vector<std::string>{"cached? Level Complete yes", "show Level Complete"}));
  EXPECT_EQ(w->store().getInt("Levels"), 0) << "only Next moves the level on";
  EXPECT_EQ(w.shownLevel(), "Level1");
}

// Under "Well done!" the level is over: no tap there moves a tile, neither the last one
// placed nor a home tile (which would land past the row's end), and none asks for an ad.
TEST(WordTiles, TapsUnderTheFinishedPanelChangeNothing) {
  WordsRun w;
  w->click("@Play");
  auto sun = w.tilesSpelling("SUN");
  w.clickAll(sun);
  w->click("CheckLevelButton");
  ASSERT_TRUE(w->shown("Canvas/LevelFinished"));
  w->frames(30);
  auto before = tilePlaces(w);
  w->clearEvents();
  auto other = w.distractors("SUN");
  w.clickAll({sun[2], other[0], sun[0], "CheckLevelButton"});
  expectUnmoved(w, before);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(samePlace(w.tile(sun[i]), w.slot(i + 1)));
  EXPECT_TRUE(w->adCalls().empty());
  EXPECT_EQ(w.logCount("Level Complete!!!!!"), 0);
  for (auto& line : w->logLines()) EXPECT_EQ(line, "FinishedCover");
  EXPECT_TRUE(w->shown("Canvas/LevelFinished"));
}

// A completed check counts the row again from nothing, yet its tiles still fill it: with
// the finished panel out of the way, a home tile still finds no slot and the check does
// nothing, so the full row is never checked twice.
TEST(WordTiles, ACompletedRowTakesNoMoreTiles) {
  WordsRun w;
  w->click("@Play");
  auto sun = w.tilesSpelling("SUN");
  w.clickAll(sun);
  w->click("CheckLevelButton");
  w->world().findPath("Canvas/LevelFinished")->setActive(false);
  w->clearEvents();
  auto other = w.distractors("SUN");
  w.clickAll({other[0], other[1], "CheckLevelButton"});
  EXPECT_TRUE(samePlace(w.tile(other[0]), w.home(other[0])));
  EXPECT_TRUE(samePlace(w.tile(other[1]), w.home(other[1])));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(samePlace(w.tile(sun[i]), w.slot(i + 1)));
  EXPECT_EQ(w.logCount("Level Complete!!!!!"), 0);
  EXPECT_TRUE(w->adCalls().empty());
}

// A tap on a panel button is also a tap for the tiles: every button must lie where no
// tile or check button does, or pressing it would move a tile hidden under the panel.
TEST(WordTiles, PanelButtonsLieClearOfEveryCollider) {
  WordsRun w;
  // Only the handler's own log lines may follow, never the name of an object hit.
  auto tapHitsNothing = [&w](const std::string& button, std::vector<std::string> ownLines = {}) {
    w->clearEvents();
    w->click(button);
    EXPECT_EQ(w->logLines(), ownLines) << button;
  };
  tapHitsNothing("@Play", {"StartCover"});  // the overlay's own cover, nothing under it
  auto sun = w.tilesSpelling("SUN");
  w.clickAll({sun[1], sun[0], sun[2], "CheckLevelButton"});
  ASSERT_TRUE(w->shown("Canvas/IncorrectAnswer"));
  tapHitsNothing("@IncorrectAnswerDisable");
  w.clickAll({sun[2], sun[0], sun[1], sun[0], sun[1], sun[2], "CheckLevelButton"});
  ASSERT_TRUE(w->shown("Canvas/LevelFinished"));
  tapHitsNothing("@NextLevel", {"FinishedCover"});  // the panel's cover, nothing under it
  w->frames(1);
  tapHitsNothing("@Restart", {"Restart"});
}

}  // namespace
}  // namespace words_test
