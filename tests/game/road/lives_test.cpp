// Lives in the road game through its real scene and real 2D physics: each obstacle met
// costs a life with its icon, pause and ad; continuing hides the group that was hit; the
// fourth ends the game with the high score; restart opens a fresh game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/road/road_run.h"

namespace road_test {
namespace {

class RoadLives : public ::testing::Test {
 protected:
  RoadLives() { r.start(); }

  // The obstacle of the lowest shown group ahead of the car, or null.
  GameObject* nextObstacle() {
    for (GameObject* g : r.groups()) {
      if (!g->activeSelf() || g->position().y < r.car()->position().y + 10) continue;
      for (GameObject* c : g->children())
        if (c->tag() == "Obstacles") return c;
    }
    return nullptr;
  }
  // Drives the car into the next obstacle from just below it; the obstacle, or null when
  // the game did not stop on it.
  GameObject* hitNextObstacle() {
    EXPECT_TRUE(r.run.runUntil([&] { return nextObstacle() != nullptr; }, 5));
    GameObject* obstacle = nextObstacle();
    if (!obstacle) return nullptr;
    r.place(obstacle->position().x, obstacle->position().y - 20);
    return r.run.runUntil([&] { return r.timeScale() == 0; }, 2) ? obstacle : nullptr;
  }

  RoadRun r;
};

TEST_F(RoadLives, ThreeObstaclesEachHideAnIconPauseAndAskTheirAdThenContinueHidesTheGroup) {
  struct Step {
    const char* icon;
    int lives;
    int defaultAds, levelCompleteAds;  // shown so far
  };
  for (Step s : {Step{"L3", 2, 1, 0}, Step{"L2", 1, 2, 0}, Step{"L1", 0, 2, 1}}) {
    GameObject* obstacle = hitNextObstacle();
    ASSERT_NE(obstacle, nullptr) << s.icon;
    EXPECT_EQ(r.lives()->Lives, s.lives);
    EXPECT_EQ(r.lives()->count, static_cast<float>(s.lives));
    EXPECT_FALSE(r.run.shown(std::string("Canvas/HUD/Lives/") + s.icon)) << s.icon;
    EXPECT_TRUE(r.run.shown("Canvas/MidMenu")) << s.icon;
    EXPECT_FALSE(r.gameManager()->StartGame);
    EXPECT_EQ(r.showCount("Default"), s.defaultAds) << s.icon;
    EXPECT_EQ(r.showCount("Level Complete"), s.levelCompleteAds) << s.icon;
    EXPECT_EQ(r.lives()->ColliderObject.get(), obstacle);
    r.run.frames(1);
    EXPECT_EQ(r.text("Canvas/HUD/Lives/Count"), std::to_string(s.lives));

    float y = r.car()->position().y;
    r.tapRoad();
    r.run.seconds(1);
    EXPECT_FLOAT_EQ(r.car()->position().y, y) << "paused";
    EXPECT_EQ(r.timeScale(), 0);

    r.run.click("ContinueButton");
    EXPECT_EQ(r.timeScale(), 1);
    EXPECT_TRUE(r.gameManager()->StartGame);
    EXPECT_FALSE(r.run.shown("Canvas/MidMenu"));
    EXPECT_FALSE(obstacle->parent()->activeSelf()) << "the whole group that was hit";
  }
  // Icons go in the order L3, L2, L1: all three are hidden now.
  for (const char* icon : {"L1", "L2", "L3"}) EXPECT_FALSE(r.run.shown(std::string("Canvas/HUD/Lives/") + icon));

  r.run.store().setInt("HighScore", 5);
  GameObject* last = hitNextObstacle();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(r.lives()->Lives, -1);
  EXPECT_TRUE(r.run.shown("Canvas/GameOver"));
  EXPECT_FALSE(r.run.shown("Canvas/HUD"));
  EXPECT_FALSE(r.run.shown("Canvas/MidMenu"));
  EXPECT_FALSE(r.gameManager()->StartGame);
  EXPECT_EQ(r.timeScale(), 0);
  EXPECT_EQ(r.showCount("Level Complete"), 2);
  // The score as it stood when the car met the obstacle.
  int scored = std::stoi(r.text("Canvas/GameOver/Card/Score"));
  EXPECT_GT(scored, 5);
  EXPECT_LE(scored - r.score()->YourScoreInt, 0);
  EXPECT_EQ(r.stored("HighScore"), scored);
  EXPECT_EQ(r.text("Canvas/GameOver/Card/Best"), std::to_string(scored));
  EXPECT_EQ(r.text("Canvas/GameOver/Card/Score"), std::to_string(scored));
  EXPECT_EQ(r.errorCount(), 0);
}

TEST_F(RoadLives, OtherTagsPassThroughTheCar) {
  GameObject* obstacle = nullptr;
  ASSERT_TRUE(r.run.runUntil([&] { return (obstacle = nextObstacle()) != nullptr; }, 5));
  obstacle->setTag("Untagged");
  r.place(obstacle->position().x, obstacle->position().y - 20);
  r.run.seconds(1);
  EXPECT_EQ(r.timeScale(), 1);
  EXPECT_EQ(r.lives()->Lives, 3);
  EXPECT_GT(r.car()->position().y, obstacle->position().y + 10);
}

// Two obstacles entered in the same physics step cost two lives and ask two ads.
TEST_F(RoadLives, TwoObstaclesInOneStepCostTwoLivesAndTwoAds) {
  // A second obstacle, from another group, set on top of the next one.
  auto obstacles = [&] {
    std::vector<GameObject*> out;
    for (GameObject* g : r.groups())
      if (g->position().y > r.car()->position().y + 10)
        for (GameObject* c : g->children())
          if (c->tag() == "Obstacles") out.push_back(c);
    return out;
  };
  ASSERT_TRUE(r.run.runUntil([&] { return obstacles().size() >= 2; }, 10));
  GameObject* first = obstacles()[0];
  GameObject* second = obstacles()[1];
  second->setPosition(first->position());
  r.place(first->position().x, first->position().y - 20);
  ASSERT_TRUE(r.run.runUntil([&] { return r.timeScale() == 0; }, 2));
  EXPECT_EQ(r.lives()->Lives, 1);
  EXPECT_EQ(r.lives()->count, 1);
  EXPECT_FALSE(r.run.shown("Canvas/HUD/Lives/L3"));
  EXPECT_FALSE(r.run.shown("Canvas/HUD/Lives/L2"));
  EXPECT_TRUE(r.run.shown("Canvas/HUD/Lives/L1"));
  EXPECT_EQ(r.showCount("Default"), 2);
  EXPECT_TRUE(r.run.shown("Canvas/MidMenu"));
}

TEST_F(RoadLives, HighScoreIsWrittenOnlyWhenBeaten) {
  struct Case {
    int stored;
    float carY;
    int after;
  };
  for (Case c : {Case{100, 233.5f, 200}, Case{200, 233.9f, 200}, Case{300, 233, 300}, Case{0, 20, 0}}) {
    r.run.store().setInt("HighScore", c.stored);
    r.run.world().time().setTimeScale(0);
    r.place(-kLaneX, c.carY);
    r.run.frames(1);
    r.score()->HighScoreUpdate();
    EXPECT_EQ(r.stored("HighScore"), c.after) << c.stored << " at " << c.carY;
    EXPECT_EQ(r.text("Canvas/GameOver/Card/Best"), std::to_string(c.after));
    EXPECT_EQ(r.text("Canvas/GameOver/Card/Score"), std::to_string(r.score()->YourScoreInt));
  }
}

TEST_F(RoadLives, ContinueAfterAHitWithoutAGroupHidesNothing) {
  GameObject* loose = r.run.find("RoadLayer");  // any object without a parent
  r.lives()->ColliderObject = engine::ObjectRef(loose);
  r.lives()->StartAgain();
  EXPECT_TRUE(loose->activeSelf());
  EXPECT_EQ(r.timeScale(), 1);
  EXPECT_EQ(r.errorCount(), 0);
}

TEST_F(RoadLives, RestartOpensAFreshGameAndKeepsTheStore) {
  r.run.store().setInt("TotalCoins", 12);
  r.lives()->count = 0;
  r.lives()->Lives = 0;
  ASSERT_NE(hitNextObstacle(), nullptr);
  ASSERT_TRUE(r.run.shown("Canvas/GameOver"));
  r.run.click("RestartButton");
  r.run.frames(2);
  EXPECT_TRUE(r.run.shown("Canvas/StartMenu"));
  EXPECT_FALSE(r.run.shown("Canvas/GameOver"));
  EXPECT_EQ(r.timeScale(), 0);
  EXPECT_EQ(r.lives()->Lives, 3);
  EXPECT_FLOAT_EQ(r.car()->position().y, kStartY);
  EXPECT_EQ(r.gameManager()->CoinsCount, 0);
  EXPECT_EQ(r.stored("TotalCoins"), 12);
  EXPECT_EQ(r.text("Canvas/HUD/Coins/Count"), "0");
}

}  // namespace
}  // namespace road_test
