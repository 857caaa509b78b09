// The two variants of the flight game. Every role (plane, missile, spawner, manager,
// score counter) is one class template over a variant; each variant's classes find only
// their own siblings, and differ only in the ad calls listed here.
#pragma once

#include <string_view>

#include "game/shared/ad_locations.h"
#include "game/flight/flight_names.h"
#include "game/shared/scene_ref.h"

namespace game {

class CarSteering;
class Missile;
class MissileSpawn;
class GameManager_1;
class Score;

class CarSteering11;
class Missile11;
class MissileSpawn11;
class GameManager11;
class Score1;

namespace flight {

// One ad operation of the spawner: an optional debug line, then the interstitial at
// `location` if one is cached. No location: the operation does nothing.
struct AdCall {
  std::string_view logLine;
  std::string_view location;
};

struct FirstVariant {
  using Plane = CarSteering;
  using Missile = game::Missile;
  using Spawner = MissileSpawn;
  using Manager = GameManager_1;
  using Counter = Score;
  static constexpr std::string_view kPlaneClass = "CarSteering";
  static constexpr std::string_view kMissileClass = "Missile";
  static constexpr std::string_view kInstructionsClass = "Instructions";
  // The objects this variant's classes look up by name, with the sibling each must carry.
  static constexpr SceneRef<Manager> kManager{kManagerObject, "GameManager_1"};
  static constexpr SceneRef<Counter> kCounter{kManagerObject, "Score"};
  static constexpr SceneRef<Spawner> kSpawner{kSpawnerObject, "MissileSpawn"};
  static constexpr AdCall kPlayAds{{}, kAdDefault};                // first life lost
  static constexpr AdCall kPlayAds1{{}, {}};                       // second life lost
  static constexpr AdCall kPlayAds2{{}, {}};                       // third life lost
  static constexpr AdCall kPlayRewardedAds{{}, kAdLevelComplete};  // game over
};

struct SecondVariant {
  using Plane = CarSteering11;
  using Missile = Missile11;
  using Spawner = MissileSpawn11;
  using Manager = GameManager11;
  using Counter = Score1;
  static constexpr std::string_view kPlaneClass = "CarSteering11";
  static constexpr std::string_view kMissileClass = "Missile11";
  static constexpr std::string_view kInstructionsClass = "Instructions11";
  static constexpr SceneRef<Manager> kManager{kManagerObject, "GameManager11"};
  static constexpr SceneRef<Counter> kCounter{kManagerObject, "Score1"};
  static constexpr SceneRef<Spawner> kSpawner{kSpawnerObject, "MissileSpawn11"};
  static constexpr AdCall kPlayAds{"ADs", kAdLevelComplete};
  static constexpr AdCall kPlayAds1{{}, kAdGameOver};
  static constexpr AdCall kPlayAds2{{}, kAdLevelComplete};
  static constexpr AdCall kPlayRewardedAds{{}, kAdDefault};
};

}  // namespace flight
}  // namespace game
