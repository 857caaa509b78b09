// The ad placement managers: one class per game that uses one. Each caches its ad
// locations before its first frame and has show operations tied to fixed locations
// (bound to buttons under the same names). Twins that differ only in their name share
// one shape below; every name is still its own class, so a game finds exactly its own.
//
// A game reaches its manager on the scene object "AdsManager" ("GameManager" for
// VungleAdsPlay) and calls the operation for its event.
#pragma once

#include "game/shared/ad_placement_manager.h"

namespace game {

// ---------------------------------------------------------------- shared shapes

// Caches "Level Complete", "Default".
class PlayRewardedAds12Shape : public AdPlacementManager {
 public:
  void PlayRewardedAds1() { showIfCached(kAdDefault); }
  void PlayRewardedAds2() { showIfCached(kAdLevelComplete); }

 protected:
  PlayRewardedAds12Shape() : AdPlacementManager(kCacheLevelCompleteDefault) {}
};

// Caches "Level Complete", "Default".
class PlayRewardedAds13Shape : public AdPlacementManager {
 public:
  void PlayRewardedAds1() { showIfCached(kAdDefault); }
  void PlayRewardedAds3() { showIfCached(kAdLevelComplete); }

 protected:
  PlayRewardedAds13Shape() : AdPlacementManager(kCacheLevelCompleteDefault) {}
};

// Caches "Level Complete", "Game Over", "Default".
class RewardedAdsPlay0123Shape : public AdPlacementManager {
 public:
  void RewardedAdsPlay() { showIfCached(kAdLevelComplete); }
  void RewardedAdsPlay1() { showIfCached(kAdGameOver); }
  void RewardedAdsPlay2() { showIfCached(kAdLevelComplete); }
  void RewardedAdsPlay3() { showIfCached(kAdDefault); }

 protected:
  RewardedAdsPlay0123Shape() : AdPlacementManager(kCacheLevelCompleteGameOverDefault) {}
};

// Caches "Level Complete", "Game Over", "Default"; each operation logs a line first.
class LoggedRewardedAdsPlayShape : public AdPlacementManager {
 public:
  void RewardedAdsPlay() { logThenShowIfCached("Ads", kAdLevelComplete); }
  void RewardedAdsPlay1() { logThenShowIfCached("Ads1", kAdGameOver); }

 protected:
  LoggedRewardedAdsPlayShape() : AdPlacementManager(kCacheLevelCompleteGameOverDefault) {}
};

// ---------------------------------------------------------------- the managers

class AdsManager1 final : public PlayRewardedAds12Shape {};   // flip runner
class AdsManager2 final : public PlayRewardedAds12Shape {};   // turret shooter
class AdsManager33 final : public PlayRewardedAds12Shape {};  // chaser dodger

class AdsManagerCS final : public PlayRewardedAds13Shape {};      // colour switch
class BottleAdsManager final : public PlayRewardedAds13Shape {};  // bottle game

class AdsManager12 final : public RewardedAdsPlay0123Shape {};     // falling-objects dodger
class AdsManagerSpace final : public RewardedAdsPlay0123Shape {};  // plate game
class PinAdsManager final : public RewardedAdsPlay0123Shape {};    // pin shooter

class AdsManagerRider final : public LoggedRewardedAdsPlayShape {};  // rider
class AdsManagerStack final : public LoggedRewardedAdsPlayShape {};  // tile stacking

// Sideways dodger. Its second and third lost life call RewardedAdsPlay1 and
// RewardedAdsPlay2, which deliberately show nothing: that game shows an ad only on the
// first lost life and at game over.
class AdsManager9 final : public AdPlacementManager {
 public:
  AdsManager9() : AdPlacementManager(kCacheLevelCompleteGameOverDefault) {}
  void RewardedAdsPlay() { showIfCached(kAdLevelComplete); }
  void RewardedAdsPlay1() {}
  void RewardedAdsPlay2() {}
  void RewardedAdsPlay3() { showIfCached(kAdDefault); }
};

// Road game; sits on "GameManager".
class VungleAdsPlay final : public AdPlacementManager {
 public:
  VungleAdsPlay() : AdPlacementManager(kCacheLevelCompleteDefault) {}
  void PlayAds() { showIfCached(kAdDefault); }
  void PlayAds1() { showIfCached(kAdDefault); }
  void PlayAds2() { showIfCached(kAdLevelComplete); }
  void PlayRewardedAds() { showIfCached(kAdLevelComplete); }
};

}  // namespace game
