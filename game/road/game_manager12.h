// GameManager12: the road game's shell. The scene opens frozen on the start menu, with a
// request for the 720 × 1280 screen; GameStart runs time and lets the car drive; the shop
// and back buttons swap the start menu and the shop (still frozen); Restart loads
// "SampleScene" again. Every frame it logs the stored coin total and shows this game's
// coins and the total.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {

class GameManager12 : public engine::Component {
 public:
  engine::ObjectRef StartMenu;
  engine::ObjectRef Shop;
  bool StartGame = false;  // true while the car may drive
  engine::ObjectRef HUD;
  float CoinsCount = 0;    // coins picked up in this game
  float TotalCoins = 0;    // kept for the scene; the store holds the real total
  engine::ComponentRef<engine::TextLabel> CoinsNumberDisplay;
  engine::ComponentRef<engine::TextLabel> TotalCoinsDisplay;

  static constexpr int SCREEN_WIDTH = 720;
  static constexpr int SCREEN_HEIGHT = 1280;

  void onStart() override;
  void onUpdate() override;

  // Button handlers.
  void GameStart();
  void Restart();
  void ShopUI();
  void BackButton();
};

}  // namespace game
