// A player's way to the second car, played through the road game's real scene with taps
// and button presses only: games driven to their end until the coins kept across them
// reach 500, car 2 bought and chosen in the shop, then driven.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/sprite_renderer.h"
#include "platform/render/ui_image.h"
#include "tests/game/road/road_run.h"

namespace road_test {
namespace {

constexpr int kPrice = 500;

// Steers by tapping: dodging keeps the car out of the lane of the next obstacle ahead
// (every group leaves the other lane open, with its coins); crashing keeps it in that lane.
class Player {
 public:
  explicit Player(RoadRun& r) : r_(r) {}

  // Drives one frame; a lane change is a tap on the road (two frames).
  void drive(bool dodge) {
    GameObject* next = nextObstacle();
    bool sameLane = next && (next->position().x < 0) == (r_.car()->position().x < 0);
    if (next && sameLane != !dodge)
      r_.tapRoad();
    else
      r_.run.frames(1);
  }

  // Plays a game from the start menu to its game-over panel: dodging while the stored
  // total is below `coinsTarget`, then crashing into four obstacles, continuing after the
  // first three. The coins this game's label showed at its end.
  int playOneGame(int coinsTarget) {
    EXPECT_TRUE(r_.run.shown("Canvas/StartMenu"));
    r_.start();
    for (int lost = 0; lost < 4;) {
      int frames = 0;
      while (r_.timeScale() != 0 && frames++ < 60 * 600) drive(r_.stored("TotalCoins") < coinsTarget);
      if (r_.timeScale() != 0) {
        ADD_FAILURE() << "the game never stopped on an obstacle";
        return -1;
      }
      EXPECT_GE(r_.stored("TotalCoins"), coinsTarget) << "a life lost while dodging: a group with no way through";
      ++lost;
      if (lost < 4) {
        EXPECT_TRUE(r_.run.shown("Canvas/MidMenu")) << "after life " << lost;
        r_.run.click("ContinueButton");
      }
    }
    EXPECT_TRUE(r_.run.shown("Canvas/GameOver"));
    EXPECT_EQ(r_.lives()->Lives, -1);
    r_.run.frames(1);
    return std::stoi(r_.text("Canvas/HUD/Coins/Count"));
  }

 private:
  // The nearest obstacle of a shown group that the car has not yet passed.
  GameObject* nextObstacle() {
    const float carY = r_.car()->position().y;
    GameObject* nearest = nullptr;
    for (GameObject* g : r_.groups()) {
      if (!g->activeInHierarchy()) continue;
      for (GameObject* o : g->children()) {
        // Passed once the car's tail is clear of the obstacle (half lengths 7 and 4.5).
        if (o->tag() != "Obstacles" || o->position().y + 12 < carY) continue;
        if (!nearest || o->position().y < nearest->position().y) nearest = o;
      }
    }
    return nearest;
  }

  RoadRun& r_;
};

engine::Color bodyColour(RoadRun& r, const char* look) {
  return r.run.world().findPath(std::string("Car/") + look + "/Body")->getComponent<engine::SpriteRenderer>()->color;
}
std::string image(RoadRun& r, const std::string& path) {
  return r.run.world().findPath(path)->getComponent<engine::UIImage>()->image.relative;
}
bool on(RoadRun& r, const std::string& path) { return r.run.world().findPath("Canvas/Shop/" + path)->activeSelf(); }

TEST(RoadCareer, CoinsOfSeveralGamesBuyCarTwoWhichIsThenDriven) {
  RoadRun r;
  Player player(r);
  int games = 0;
  while (r.stored("TotalCoins") < kPrice && games < 10) {
    ++games;
    int before = r.stored("TotalCoins");
    // Each game earns a share of the price, so it takes three.
    int earned = player.playOneGame(std::min(kPrice, before + kPrice / 3 + 1));
    int total = r.stored("TotalCoins");
    EXPECT_EQ(earned, total - before) << "game " << games;
    EXPECT_GT(earned, 0) << "game " << games;
    EXPECT_EQ(r.text("Canvas/Wallet/Total"), std::to_string(total)) << "game " << games;
    r.run.click("RestartButton");
    r.run.frames(1);
    EXPECT_EQ(r.text("Canvas/HUD/Coins/Count"), "0") << "a new game's count, game " << games;
    EXPECT_EQ(r.text("Canvas/Wallet/Total"), std::to_string(total)) << "kept across games, game " << games;
  }
  EXPECT_EQ(games, 3);
  const int total = r.stored("TotalCoins");
  ASSERT_GE(total, kPrice);
  // Past 500 the player only crashed; a group with coins in both lanes may add a few.
  EXPECT_LE(total - kPrice, 10);
  EXPECT_EQ(r.stored("ActiveCar"), 0);
  EXPECT_TRUE(r.run.shown("Car/Look1"));

  r.run.click("ShopButton");
  EXPECT_TRUE(r.run.shown("Canvas/Shop/Car1Page"));
  EXPECT_FALSE(on(r, "Car1Page/SelectedCar1")) << "no car chosen yet: the markers as the scene has them";
  r.run.click("RightArrow");
  EXPECT_TRUE(r.run.shown("Canvas/Shop/Car2Page/BuyButton"));
  EXPECT_FALSE(r.run.shown("Canvas/Shop/Car2Page/SelectCar2"));
  r.run.click("BuyButton");
  EXPECT_EQ(r.stored("TotalCoins"), total - kPrice);
  EXPECT_EQ(r.stored("CarOwned"), 1);
  EXPECT_FALSE(r.run.shown("Canvas/Shop/Car2Page/BuyButton"));
  EXPECT_TRUE(r.run.shown("Canvas/Shop/Car2Page/SelectCar2"));
  EXPECT_EQ(r.text("Canvas/Wallet/Total"), std::to_string(total - kPrice));

  r.run.click("SelectCar2");
  EXPECT_EQ(r.stored("ActiveCar"), 2);
  EXPECT_TRUE(r.run.shown("Canvas/Shop/Car2Page/SelectedCar2"));
  EXPECT_FALSE(r.run.shown("Canvas/Shop/Car2Page/SelectCar2"));
  EXPECT_FALSE(on(r, "Car1Page/SelectedCar1"));
  EXPECT_EQ(image(r, "Canvas/Shop/ActualCar"), image(r, "Canvas/Shop/Car2Page/Picture"));
  r.run.click("BackButton");

  // The car driven is car 2, and it drives and collects as car 1 did.
  EXPECT_TRUE(r.run.shown("Car/Look2"));
  EXPECT_FALSE(r.run.shown("Car/Look1"));
  EXPECT_NE(bodyColour(r, "Look2"), bodyColour(r, "Look1"));
  int earned = player.playOneGame(total - kPrice + 20);
  EXPECT_GE(earned, 20);
  EXPECT_EQ(r.stored("TotalCoins"), total - kPrice + earned);
  EXPECT_EQ(r.stored("ActiveCar"), 2);
  r.run.click("RestartButton");
  r.run.frames(1);
  EXPECT_TRUE(r.run.shown("Car/Look2")) << "still car 2 in the next game";
  EXPECT_EQ(image(r, "Canvas/Shop/ActualCar"), image(r, "Canvas/Shop/Car2Page/Picture"));
  EXPECT_EQ(r.errorCount(), 0);
}

}  // namespace
}  // namespace road_test
