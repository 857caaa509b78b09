// The shell around the tiles: the main menu scene and its panels, the start overlay,
// the restart with its interstitial, and the way back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/slider.h"
#include "tests/game/stack/stack_run.h"

namespace game::test {
namespace {

// Walks the stack game's menu and the shell around play by clicking, then checks which panels
// show, which scene is active and what was stored. Clicks that start with "@" go by handler name,
// the others by the button's object name. Panel checks compare the full list of shown panels,
// which proves that the others are hidden. The restart and return tests first end a game by
// dropping a tile wide of the tower, since their buttons are on the end panel.
const std::vector<std::string> kPanels = {"Canvas/UI_MainMenu", "Canvas/UI_Setting",
                                          "Canvas/UI_HighScore", "Canvas/UI_About"};

// Results follow the order of kPanels, not the order in which panels were opened.
std::vector<std::string> shownPanels(StackRun& s) {
  std::vector<std::string> out;
  for (auto& p : kPanels)
    if (s.run.shown(p)) out.push_back(p);
  return out;
}

// Loads since events were last cleared, oldest first, as scene name and index.
std::vector<std::string> sceneLoads(StackRun& s) {
  std::vector<std::string> out;
  for (auto& e : s.run.runtime().events())
    if (e.kind == "scene") out.push_back(e.text);
  return out;
}

TEST(StackMenu, OpensFirstOnTheMainPanelAndStartsTheGame) {
  StackRun s("");  // the build's own first scene
  EXPECT_EQ(s.run.world().activeSceneName(), "Menu");
  EXPECT_EQ(shownPanels(s), std::vector<std::string>{"Canvas/UI_MainMenu"});

  s.run.click("@ToGame");
  s.run.frames(1);
  EXPECT_EQ(s.run.world().activeSceneName(), "ver2");
  EXPECT_TRUE(s.run.shown("Canvas/StartMenu"));
  // The game scene waits behind its overlay with time stopped until the start button is pressed.
  EXPECT_EQ(s.run.world().time().timeScale(), 0.0f);
}

TEST(StackMenu, BackFromEveryPanelShowsOnlyTheMainPanel) {
  struct Case {
    std::string handler, panel;
  };
  for (const Case& c :
       {Case{"Setting", "Canvas/UI_Setting"}, Case{"HighScore", "Canvas/UI_HighScore"},
        Case{"About", "Canvas/UI_About"}}) {
    SCOPED_TRACE(c.handler);
    // A new run per panel, so each case starts from the main panel.
    StackRun s("Menu");
    s.run.click("@" + c.handler);
    EXPECT_EQ(shownPanels(s), std::vector<std::string>{c.panel});
    s.run.click("@Back");
    EXPECT_EQ(shownPanels(s), std::vector<std::string>{"Canvas/UI_MainMenu"});
  }
}

TEST(StackMenu, HighScoreShowsTheStoredBestAndResetClearsIt) {
  StackRun s("Menu");
  s.run.click("@HighScore");
  EXPECT_EQ(s.run.label("Canvas/UI_HighScore/ScoreText"), "0");  // nothing stored yet

  s.run.store().setInt("score", 17);
  // The panel is closed and opened again after the store changes, and the label is checked only
  // then.
  s.run.click("@Back");
  s.run.click("@HighScore");
  EXPECT_EQ(s.run.label("Canvas/UI_HighScore/ScoreText"), "17");

  s.run.click("@Back");
  s.run.click("@Setting");
  s.run.click("@Reset");
  // hasKey tells a written zero from a key that is absent: the reset overwrites the best score and
  // does not delete it.
  EXPECT_TRUE(s.run.store().hasKey("score"));
  EXPECT_EQ(s.run.store().getInt("score"), 0);
  s.run.click("@Back");
  s.run.click("@HighScore");
  EXPECT_EQ(s.run.label("Canvas/UI_HighScore/ScoreText"), "0");
}

TEST(StackMenu, ResetWritesZeroEvenWhenNothingWasStored) {
  StackRun s("Menu");
  s.run.click("@Setting");
  s.run.click("@Reset");
  EXPECT_TRUE(s.run.store().hasKey("score"));
  EXPECT_EQ(s.run.store().getInt("score"), 0);
}

TEST(StackMenu, TheVolumeSliderSetsTheListenerVolume) {
  StackRun s("Menu");
  s.run.click("@Setting");
  std::string error;
  // Ends on 1, so the reading after the tap must come from the tap. The track is 520 wide from x
  // 100, which puts its quarter at x 230.
  for (float v : {0.25f, 0.0f, 1.0f}) {
    ASSERT_TRUE(s.run.runtime().slide("VolumeSlider", v, error)) << error;
    s.run.frames(1);
    EXPECT_FLOAT_EQ(s.run.world().listenerVolume(), v);
  }
  // A tap on the track's left quarter turns it down the same way.
  s.run.tap(100 + 520 * 0.25f, 640 - 60);
  // A tap lands on a pixel position, so this allows a margin where the direct slides are compared
  // closely.
  EXPECT_NEAR(s.run.world().listenerVolume(), 0.25f, 0.05f);
}

TEST(StackMenu, TheVolumeLastsWhileTheApplicationRunsAndTheSliderShowsIt) {
  StackRun s("Menu");
  s.run.click("@Setting");
  std::string error;
  ASSERT_TRUE(s.run.runtime().slide("VolumeSlider", 0.3f, error)) << error;
  s.run.frames(1);
  s.run.click("@Back");
  s.run.click("@ToGame");
  s.run.frames(1);
  // Comes back by a direct load, which builds a new slider; the value it shows must come from the
  // volume that outlived both scene changes.
  s.run.world().loadScene("Menu");
  s.run.frames(2);
  // Stops here in the wrong scene, where the slider's path would lead nowhere.
  ASSERT_EQ(s.run.world().activeSceneName(), "Menu");
  EXPECT_FLOAT_EQ(s.run.world().listenerVolume(), 0.3f);
  auto* slider =
      s.run.world().findPath("Canvas/UI_Setting/VolumeSlider")->getComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 0.3f);
}

TEST(StackMenu, ExitEndsTheApplication) {
  StackRun s("Menu");
  s.run.click("@Exit");
  // The exit is just a request recorded in the world, so the test process keeps running.
  EXPECT_TRUE(s.run.world().quitRequested());
}

TEST(StackShell, RestartReloadsAndAsksTheLeavingScenesManagerForTheRestartAd) {
  StackRun s;
  // With an ad ready the restart makes both calls, the query and the show.
  s.run.ads().setCached("Level Complete");
  s.start();
  // Three exact drops raise the score, so the zero at the end proves a reset; the drop at 3.5 then
  // misses and ends the game.
  s.hits(3);
  s.dropAt(3.5f);
  ASSERT_TRUE(s.run.shown("Canvas/EndPanel"));
  // Removes the first scene's caching calls, so those in the list below belong to the reloaded
  // scene's manager.
  s.run.clearEvents();

  s.run.click("RestartButton");
  s.run.frames(1);
  // The ad is asked for and shown before the new scene exists (its manager caches
  // again only after the load).
  EXPECT_EQ(s.run.adCalls(),
            (std::vector<std::string>{"cached? Level Complete yes", "show Level Complete",
                                      "cache Level Complete", "cache Game Over", "cache Default"}));
  EXPECT_TRUE(s.logged("Ads"));
  EXPECT_EQ(sceneLoads(s), std::vector<std::string>{"ver2 1"});

  // Afresh and frozen again.
  EXPECT_TRUE(s.run.shown("Canvas/StartMenu"));
  EXPECT_FALSE(s.run.shown("Canvas/EndPanel"));
  EXPECT_EQ(s.run.world().time().timeScale(), 0.0f);
  EXPECT_FALSE(s.run.shown("Canvas/Score"));
  // stack() searches the world again, so this reads the new scene's component and not the one that
  // scored.
  EXPECT_EQ(s.stack().scoreCount, 0);
}

TEST(StackShell, TheMenuButtonOfTheEndPanelReturnsToTheMenu) {
  StackRun s;
  s.start();
  // A miss on the opposite side from the restart test, which must end the game as well.
  s.dropAt(-3.5f);
  ASSERT_TRUE(s.run.shown("Canvas/EndPanel"));
  s.run.click("MenuButton");
  // No further frame is run: the menu is already active when the click returns.
  EXPECT_EQ(s.run.world().activeSceneName(), "Menu");
  EXPECT_EQ(shownPanels(s), std::vector<std::string>{"Canvas/UI_MainMenu"});
}

}  // namespace
}  // namespace game::test
