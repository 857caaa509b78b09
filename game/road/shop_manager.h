// ShopManager: the two-car shop. Two pages, one arrow each way; car 2 costs 500 coins,
// paid once; either owned car can be chosen. Any stored "CarOwned" but 0 counts as bought. The shop's state lives in the store ("Car"
// page, "CarOwned", "ActiveCar"), read every frame for the arrows and the markers.
//
// When the scene opens the stored choice is applied: the shop's picture and the car the
// player drives look like the chosen car. Car 2 can be selected only once bought.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/button.h"
#include "platform/render/ui_image.h"

namespace game {

class ShopManager : public engine::Component {
 public:
  engine::ComponentRef<engine::Button> LeftButton;
  engine::ComponentRef<engine::Button> RightButton;
  engine::ObjectRef Car1, Car2;  // the pages
  engine::ObjectRef BuyButton;
  engine::ObjectRef CarSelect1, CarSelect2;
  engine::ObjectRef CarSelected1, CarSelected2;  // markers of the chosen car
  engine::ComponentRef<engine::UIImage> ActualCarImage;
  engine::ComponentRef<engine::UIImage> CarSprite1, CarSprite2;  // the cars' pictures
  engine::ObjectRef CarLook1, CarLook2;  // how the driven car looks as car 1 and car 2

  static constexpr int PRICE = 500;

  void onStart() override;
  void onUpdate() override;

  // Button handlers.
  void ShopRightButton();
  void ShopLeftButton();
  void Buy();
  void Select1();
  void Select2();

 private:
  int stored(std::string_view key);
  void store(std::string_view key, int value);
  int page();
  bool carOwned();
  bool onCar2Page();
  void applyChoice(int activeCar);
  // Shows car 2's page as bought or not, as the store now says.
  void showOwnership();
  bool shownOwned_ = false;
};

}  // namespace game
