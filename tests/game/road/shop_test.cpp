// Coins and the car shop through the road game's real scene: a coin picked up on the
// road, the shop's pages, buying car 2 for exactly 500, choosing a car and the choice
// kept and applied across a reload, and the shop page reset at every load.
#include <gtest/gtest.h>

#include <climits>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/button.h"
#include "platform/render/ui_rect.h"
#include "platform/render/ui_image.h"
#include "tests/game/road/road_run.h"

namespace road_test {
namespace {

// Plays the road game in its real scene and checks coins and car purchases in two places: the
// integers in the store and the labels, buttons and pictures on the canvas. Tests seed the store
// first, then click buttons by name or call a component directly where its button is hidden or the
// page does not matter. The coin test finds its target by walking the obstacle groups for the
// lowest coin child of the first group well ahead of the car. Shop tests share one fixture, whose
// reload goes through Restart, so a value that survives it must have come from the store.
GameObject* nextCoin(RoadRun& r) {
  for (GameObject* g : r.groups()) {
    // With the car at y 100, a group at 109 is passed over and one at 110 is taken.
    if (!g->activeSelf() || g->position().y < r.car()->position().y + 10) continue;
    GameObject* lowest = nullptr;
    for (GameObject* c : g->children())
      if (c->getComponent<game::Coins>() && (!lowest || c->position().y < lowest->position().y)) lowest = c;
    // A group without coins falls through to the next one in the list.
    if (lowest) return lowest;
  }
  return nullptr;
}

// A pickup adds one to the game's count and to the stored total: held at the largest
// total the store holds, and counted from none on a negative one (an edited store).
TEST(RoadCoins, ACoinAddsOneToTheCountAndTheStoredTotalAndVanishes) {
  for (auto [before, after] : {std::pair{41, 42}, std::pair{INT_MAX, INT_MAX}, std::pair{-5, 1}}) {
    RoadRun r;
    r.run.store().setInt("TotalCoins", before);
    r.start();
    ASSERT_TRUE(r.run.runUntil([&] { return nextCoin(r) != nullptr; }, 5));
    GameObject* coin = nextCoin(r);
    engine::ObjectRef ref(coin);
    r.place(coin->position().x, coin->position().y - 12);
    ASSERT_TRUE(r.run.runUntil([&] { return !ref; }, 2));
    EXPECT_EQ(r.gameManager()->CoinsCount, 1) << before;
    EXPECT_EQ(r.stored("TotalCoins"), after) << before;
    r.run.frames(1);
    EXPECT_EQ(r.text("Canvas/HUD/Coins/Count"), "1") << before;
    EXPECT_EQ(r.text("Canvas/Wallet/Total"), std::to_string(after)) << before;
    EXPECT_EQ(r.lives()->Lives, 3);
  }
}

class RoadShop : public ::testing::Test {
 protected:
  void openCar2Page() {
    r.run.click("ShopButton");
    r.run.click("RightArrow");
  }
  // Set to show, whether or not its page is the one shown.
  bool on(const char* path) { return r.run.world().findPath(path)->activeSelf(); }
  bool interactable(const char* path) {
    return r.run.world().findPath(path)->getComponent<engine::Button>()->interactable;
  }
  // The picture file a shop image shows.
  std::string actualCar() {
    return r.run.world().findPath("Canvas/Shop/ActualCar")->getComponent<engine::UIImage>()->image.relative;
  }
  std::string picture(const char* page) {
    return r.run.world().findPath(std::string("Canvas/Shop/") + page + "/Picture")->getComponent<engine::UIImage>()->image.relative;
  }
  void reload() {
    r.gameManager()->Restart();
    r.run.frames(2);
  }

  RoadRun r;
};

TEST_F(RoadShop, ArrowsTurnBetweenTheTwoPagesAndOnlyTowardTheOther) {
  r.run.click("ShopButton");
  EXPECT_TRUE(r.run.shown("Canvas/Shop/Car1Page"));
  EXPECT_FALSE(interactable("Canvas/Shop/LeftArrow"));
  EXPECT_TRUE(interactable("Canvas/Shop/RightArrow"));
  r.run.click("RightArrow");
  // "Car" holds the page, counted from 0, while "ActiveCar" holds the chosen car, counted from 1.
  EXPECT_EQ(r.stored("Car"), 1);
  EXPECT_TRUE(r.run.shown("Canvas/Shop/Car2Page"));
  EXPECT_FALSE(r.run.shown("Canvas/Shop/Car1Page"));
  EXPECT_TRUE(on("Canvas/Shop/Car2Page/BuyButton"));
  EXPECT_TRUE(interactable("Canvas/Shop/LeftArrow"));
  EXPECT_FALSE(interactable("Canvas/Shop/RightArrow"));
  r.run.click("RightArrow");  // disabled: nothing
  EXPECT_EQ(r.stored("Car"), 1);
  r.run.click("LeftArrow");
  EXPECT_EQ(r.stored("Car"), 0);
  EXPECT_TRUE(r.run.shown("Canvas/Shop/Car1Page"));
  // Page 2 is hidden by now, so shown() would be false anyway; on() proves that the button itself
  // was switched off.
  EXPECT_FALSE(on("Canvas/Shop/Car2Page/BuyButton"));
}

TEST_F(RoadShop, ArrowsKeepTheStoredPageWithinTheTwoWhateverItHeld) {
  for (int held : {-4, 0, 1, 7}) {
    r.run.store().setInt("Car", held);
    r.shop()->ShopRightButton();
    EXPECT_EQ(r.stored("Car"), 1) << held;
    r.run.store().setInt("Car", held);
    r.shop()->ShopLeftButton();
    EXPECT_EQ(r.stored("Car"), 0) << held;
  }
}

TEST_F(RoadShop, BuyTakesExactly500OnceAndNeverMore) {
  struct Case {
    int coins;
    int owned;
    int coinsAfter, ownedAfter;
  };
  // One coin short buys nothing, 500 leaves 0, 1200 leaves 700, and a car already owned leaves 900
  // untouched.
  for (Case c : {Case{499, 0, 499, 0}, Case{500, 0, 0, 1}, Case{1200, 0, 700, 1}, Case{900, 1, 900, 1}}) {
    r.run.store().setInt("TotalCoins", c.coins);
    r.run.store().setInt("CarOwned", c.owned);
    // Called directly, so the price and ownership checks are proved to sit in Buy itself and not
    // just in the button's visibility.
    r.shop()->Buy();
    EXPECT_EQ(r.stored("TotalCoins"), c.coinsAfter) << c.coins << " owned " << c.owned;
    EXPECT_EQ(r.stored("CarOwned"), c.ownedAfter) << c.coins << " owned " << c.owned;
    reload();
  }
}

// Values the shop's rules cannot use read as the nearest sound one: any "CarOwned" but 0
// is owned (never bought twice, selectable), negative coins are none.
TEST_F(RoadShop, OddStoredValuesReadAsTheNearestSoundOnes) {
  struct Case {
    int coins, owned;
    const char* wallet;  // what the wallet shows
    bool buyShown, selectShown;
  };
  for (Case c : {Case{-5, 0, "0", true, false}, Case{900, 2, "900", false, true}, Case{900, -1, "900", false, true},
                 Case{600, 0, "600", true, false}}) {
    r.run.store().setInt("TotalCoins", c.coins);
    r.run.store().setInt("CarOwned", c.owned);
    reload();
    r.run.frames(1);
    EXPECT_EQ(r.text("Canvas/Wallet/Total"), c.wallet) << c.coins;
    openCar2Page();
    EXPECT_EQ(on("Canvas/Shop/Car2Page/BuyButton"), c.buyShown) << c.owned;
    EXPECT_EQ(on("Canvas/Shop/Car2Page/SelectCar2"), c.selectShown) << c.owned;
    r.shop()->Buy();
    EXPECT_EQ(r.stored("TotalCoins"), c.owned || c.coins < 500 ? c.coins : c.coins - 500) << c.coins << " " << c.owned;
    r.shop()->Select2();
    EXPECT_EQ(r.stored("ActiveCar"), c.owned || c.coins >= 500 ? 2 : 0) << c.owned;
    r.run.store().deleteKey("ActiveCar");
  }
}

// A purchase this window made that no longer fits what the file holds (another window's
// reset spent the coins first) shows as not bought once the store reads the file again.
TEST_F(RoadShop, APurchaseUndoneUnderTheShopShowsTheBuyButtonAgain) {
  r.run.store().setInt("TotalCoins", 500);
  openCar2Page();
  r.run.click("BuyButton");
  ASSERT_TRUE(on("Canvas/Shop/Car2Page/SelectCar2"));
  r.run.store().setInt("CarOwned", 0);  // what the window then reads
  r.run.store().setInt("TotalCoins", 20);
  r.run.frames(1);
  EXPECT_TRUE(on("Canvas/Shop/Car2Page/BuyButton"));
  EXPECT_FALSE(on("Canvas/Shop/Car2Page/SelectCar2"));
  r.run.store().setInt("CarOwned", 1);  // and another window bought it
  r.run.frames(1);
  EXPECT_FALSE(on("Canvas/Shop/Car2Page/BuyButton"));
  EXPECT_TRUE(on("Canvas/Shop/Car2Page/SelectCar2"));
}

TEST_F(RoadShop, BuyingOnTheSecondPageShowsItsSelectButton) {
  r.run.store().setInt("TotalCoins", 500);
  openCar2Page();
  r.run.click("BuyButton");
  EXPECT_EQ(r.stored("TotalCoins"), 0);
  EXPECT_EQ(r.stored("CarOwned"), 1);
  EXPECT_FALSE(on("Canvas/Shop/Car2Page/BuyButton"));
  EXPECT_TRUE(on("Canvas/Shop/Car2Page/SelectCar2"));
  r.run.frames(1);
  EXPECT_EQ(r.text("Canvas/Wallet/Total"), "0");
}

TEST_F(RoadShop, CarTwoCannotBeChosenBeforeItIsBought) {
  r.run.store().setInt("ActiveCar", 1);
  openCar2Page();
  EXPECT_FALSE(on("Canvas/Shop/Car2Page/SelectCar2"));
  // The button is off, so the method is called directly to show that it refuses by itself.
  r.shop()->Select2();
  EXPECT_EQ(r.stored("ActiveCar"), 1);
  EXPECT_TRUE(r.run.shown("Car/Look1"));
}

TEST_F(RoadShop, TheChosenCarIsMarkedStoredAndAppliedAfterAReload) {
  ASSERT_NE(picture("Car1Page"), picture("Car2Page"));
  EXPECT_EQ(actualCar(), picture("Car1Page")) << "nothing chosen yet";
  r.run.store().setInt("CarOwned", 1);
  openCar2Page();
  r.run.click("SelectCar2");
  EXPECT_EQ(r.stored("ActiveCar"), 2);
  EXPECT_TRUE(on("Canvas/Shop/Car2Page/SelectedCar2"));
  EXPECT_FALSE(on("Canvas/Shop/Car1Page/SelectedCar1"));
  EXPECT_FALSE(on("Canvas/Shop/Car2Page/SelectCar2"));
  EXPECT_EQ(actualCar(), picture("Car2Page"));

  reload();
  EXPECT_EQ(r.stored("Car"), 0) << "the shop opens on car 1's page";
  EXPECT_TRUE(r.run.shown("Car/Look2"));
  EXPECT_FALSE(r.run.shown("Car/Look1"));
  EXPECT_EQ(actualCar(), picture("Car2Page"));
  r.run.click("ShopButton");
  EXPECT_TRUE(on("Canvas/Shop/Car2Page/SelectedCar2"));

  r.run.click("LeftArrow");
  r.run.click("RightArrow");
  r.run.click("LeftArrow");
  ASSERT_TRUE(on("Canvas/Shop/Car1Page/SelectCar1"));
  r.run.click("SelectCar1");
  EXPECT_EQ(r.stored("ActiveCar"), 1);
  EXPECT_TRUE(on("Canvas/Shop/Car1Page/SelectedCar1"));
  EXPECT_FALSE(on("Canvas/Shop/Car2Page/SelectedCar2"));
  EXPECT_EQ(actualCar(), picture("Car1Page"));
  reload();
  EXPECT_TRUE(r.run.shown("Car/Look1"));
  EXPECT_FALSE(r.run.shown("Car/Look2"));
}

TEST_F(RoadShop, EachLoadLogsAndResetsTheShopPageAndLogsWhetherCarTwoIsOwned) {
  // A page other than 0 is needed for the reset to be visible.
  r.run.store().setInt("Car", 1);
  r.run.store().setInt("CarOwned", 1);
  // Drops the log of the fixture's own load, so the lines found below come from the reload.
  r.run.clearEvents();
  reload();
  auto lines = r.run.logLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "----------------1"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1"), lines.end());
  EXPECT_EQ(r.stored("Car"), 0);
  EXPECT_FALSE(interactable("Canvas/Shop/LeftArrow"));
}

// The coin total stays in a corner on every screen; no button shown there may lie under it.
TEST_F(RoadShop, TheWalletCoversNoButtonOnAnyScreen) {
  auto rectOf = [&](GameObject* o) { return o->getComponent<engine::UIRect>()->screenRect(); };
  auto overlap = [](engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  auto buttonsUnderWallet = [&] {
    engine::Rect wallet = rectOf(r.run.world().findPath("Canvas/Wallet"));
    std::vector<std::string> under;
    std::vector<GameObject*> todo{r.run.world().findPath("Canvas")};
    while (!todo.empty()) {
      GameObject* o = todo.back();
      todo.pop_back();
      if (!o->activeInHierarchy()) continue;
      if (o->getComponent<engine::Button>() && overlap(rectOf(o), wallet)) under.push_back(o->path());
      for (GameObject* c : o->children()) todo.push_back(c);
    }
    return under;
  };
  using Paths = std::vector<std::string>;
  EXPECT_EQ(buttonsUnderWallet(), Paths{}) << "start menu";
  r.run.click("ShopButton");
  EXPECT_EQ(buttonsUnderWallet(), Paths{}) << "shop, car 1";
  r.run.click("RightArrow");
  ASSERT_TRUE(r.run.shown("Canvas/Shop/Car2Page/BuyButton"));
  EXPECT_EQ(buttonsUnderWallet(), Paths{}) << "shop, car 2";
  r.run.click("BackButton");
  r.start();
  EXPECT_EQ(buttonsUnderWallet(), Paths{}) << "driving";
  for (const char* panel : {"Canvas/MidMenu", "Canvas/GameOver"}) {
    r.run.world().findPath(panel)->setActive(true);
    EXPECT_EQ(buttonsUnderWallet(), Paths{}) << panel;
    r.run.world().findPath(panel)->setActive(false);
  }
}

}  // namespace
}  // namespace road_test
