#include "game/road/shop_manager.h"

#include <algorithm>
#include <string>

#include "game/road/road_names.h"
#include "game/shared/panels.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace road;

int ShopManager::stored(std::string_view key) { return world().store().getInt(key); }
void ShopManager::store(std::string_view key, int value) { world().store().setInt(key, value); }
// The stored page, read as one of the two whatever the store held, so the arrows keep it 0 or 1.
int ShopManager::page() { return std::clamp(stored(kCarKey), 0, 1); }
// Any value but 0 counts as bought, as Buy has always read it.
bool ShopManager::carOwned() { return stored(kCarOwnedKey) != 0; }

void ShopManager::onStart() {
  world().log().info("----------------" + std::to_string(stored(kCarOwnedKey)));
  int active = stored(kActiveCarKey);
  // A choice of car 2 without the purchase (an edited store) falls back to car 1.
  if (active == 2 && !carOwned()) active = 1;
  if (active == 1 || active == 2) applyChoice(active);
  shownOwned_ = carOwned();
}

void ShopManager::applyChoice(int activeCar) {
  const auto& picture = activeCar == 2 ? CarSprite2 : CarSprite1;
  // The picture's properties are copied one by one, so ActualCarImage stays the same component and
  // only its look changes.
  if (ActualCarImage && picture) {
    ActualCarImage->color = picture->color;
    ActualCarImage->shape = picture->shape;
    ActualCarImage->image = picture->image;
    ActualCarImage->cornerRadius = picture->cornerRadius;
  }
  // The two conditions are opposites, so one look is shown and the other hidden, even when a
  // picture is missing.
  setPanelsShown({CarLook1}, activeCar != 2);
  setPanelsShown({CarLook2}, activeCar == 2);
}

void ShopManager::onUpdate() {
  // Only the arrow toward the other page can be pressed, so "Car" stays 0 or 1.
  bool onCar2 = stored(kCarKey) != 0;
  if (LeftButton) LeftButton->interactable = onCar2;
  if (RightButton) RightButton->interactable = !onCar2;
  int active = stored(kActiveCarKey);
  if (active == 1) {
    showPanels({CarSelected1});
    hidePanels({CarSelected2});
  } else if (active == 2) {
    showPanels({CarSelected2});
    hidePanels({CarSelected1});
  }
  // The purchase changed under the shop: another window bought the car, or this one's
  // purchase no longer fitted what the file held when it was saved.
  if (carOwned() != shownOwned_) showOwnership();
}

void ShopManager::showOwnership() {
  shownOwned_ = carOwned();
  if (!onCar2Page()) return;
  if (shownOwned_) {
    hidePanels({BuyButton});
    if (stored(kActiveCarKey) != 2) showPanels({CarSelect2});
  } else {
    showPanels({BuyButton});
    hidePanels({CarSelect2, CarSelected2});
  }
}

bool ShopManager::onCar2Page() { return Car2 && Car2->activeSelf(); }

void ShopManager::ShopRightButton() {
  store(kCarKey, std::min(page() + 1, 1));
  bool owned = carOwned();
  int active = stored(kActiveCarKey);
  if (!owned) showPanels({BuyButton});
  if (owned) showPanels({CarSelect2});
  // Car 2's select button only once it is bought.
  if (active == 1 && owned) {
    showPanels({CarSelect2});
    hidePanels({CarSelected2});
  }
  if (active == 2) hidePanels({CarSelect1, CarSelected1});
  showPanels({Car2});
  hidePanels({Car1});
}

void ShopManager::ShopLeftButton() {
  store(kCarKey, std::max(page() - 1, 0));
  hidePanels({BuyButton});
  int active = stored(kActiveCarKey);
  if (active == 1) hidePanels({CarSelect2, CarSelected2});
  if (active == 2) {
    showPanels({CarSelect1});
    hidePanels({CarSelected2});
  }
  showPanels({Car1});
  hidePanels({Car2});
}

void ShopManager::Buy() {
  // The spend and the car are one change, saved at once: both reach the file or neither,
  // and a window that bought first is never charged again.
  if (!world().store().purchase(kTotalCoinsKey, PRICE, kCarOwnedKey)) return;
  world().store().save();
  hidePanels({BuyButton});
  showPanels({CarSelect2, CarSelected1});
  shownOwned_ = true;
}

void ShopManager::Select1() {
  store(kActiveCarKey, 1);
  applyChoice(1);
  hidePanels({CarSelect1});
  showPanels({CarSelected1});
  hidePanels({CarSelected2});
}

void ShopManager::Select2() {
  if (!carOwned()) return;  // car 2 is chosen only once bought
  store(kActiveCarKey, 2);
  applyChoice(2);
  hidePanels({CarSelect2});
  showPanels({CarSelected2});
  hidePanels({CarSelected1});
}

}  // namespace game
