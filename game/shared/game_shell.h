// The game shell most game managers share: the scene opens frozen behind its start
// menu, a start handler runs time and swaps panels, the game over freezes time, shows
// its panel and asks the scene's ad placement manager for an interstitial, and restart
// loads the scene again (some managers ask for the restart ad on the first press only).
//
// These are pieces, not a base class: each manager keeps its own class, fields and
// handlers and calls the pieces in the order its game needs. Any component may call
// them (a player, a floor or a fatal collider often runs the game over).
//
//   void PinManager::onStart() { freezeTime(*this); }
//   void PinManager::StartGame() { startGame(*this, {MainMenuUI}, {HUD, ControlsUI}); }
//   void PinManager::EndGame() {
//     endGame(*this, GameOverUI, kAdsManager, &PinAdsManager::RewardedAdsPlay3);
//   }
//   void PinManager::Restart() {
//     restartFirstPress(*this, "Dartwheel", Count, kAdsManager, &PinAdsManager::RewardedAdsPlay2);
//   }
#pragma once

#include <string_view>
#include <type_traits>

#include "game/shared/panels.h"
#include "game/shared/scene_ref.h"

namespace game {

// Time scale 0: motion, physics and timed routines stand still; input, per-frame steps
// and panel changes go on. The time scale outlives scene loads.
void freezeTime(const engine::Component& by);
// Time scale 1.
void runTime(const engine::Component& by);

// The usual start handler: time scale 1, hide `hide`, then show `show`, each in order.
void startGame(const engine::Component& by, PanelList hide, PanelList show);

// Calls `operation` on the ad placement manager that `ads` finds; a missing manager
// gives one error line and no ad.
template <class Ads>
void askAd(const engine::Component& by, const SceneRef<Ads>& ads,
           std::type_identity_t<void (Ads::*)()> operation) {
  if (Ads* manager = ads.find(by)) (manager->*operation)();
}

// The usual game over: time scale 0, show `panel`, then ask for the ad.
template <class Ads>
void endGame(const engine::Component& by, const engine::ObjectRef& panel, const SceneRef<Ads>& ads,
             std::type_identity_t<void (Ads::*)()> operation) {
  freezeTime(by);
  showPanels({panel});
  askAd(by, ads, operation);
}

// Loads the named scene after this frame. Code after the call still runs in the scene
// being left, so a manager found there is that scene's.
void reloadScene(const engine::Component& by, std::string_view scene);
// Loads the active scene again, by its build index, after this frame.
void reloadActiveScene(const engine::Component& by);

// The first-press rule: while `count` is 0, ask for the ad, write `logLine` (if any),
// then add 1 to `count`. The scene is reloaded only after the frame, so presses before
// that meet the raised count and ask for nothing more.
template <class Ads, class Count>
void askAdOnFirstPress(const engine::Component& by, Count& count, const SceneRef<Ads>& ads,
                       std::type_identity_t<void (Ads::*)()> operation,
                       std::string_view logLine = {}) {
  if (count != 0) return;
  askAd(by, ads, operation);
  if (!logLine.empty()) by.world().log().info(logLine);
  count += 1;
}

// The usual restart with the first-press rule: load `scene`, then askAdOnFirstPress.
template <class Ads, class Count>
void restartFirstPress(const engine::Component& by, std::string_view scene, Count& count,
                       const SceneRef<Ads>& ads, std::type_identity_t<void (Ads::*)()> operation,
                       std::string_view logLine = {}) {
  reloadScene(by, scene);
  askAdOnFirstPress(by, count, ads, operation, logLine);
}

}  // namespace game
