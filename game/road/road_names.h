// Names the road game shares with its scene: tags, the object its components look up,
// the store keys and the scene reloaded on restart.
#pragma once

#include <string_view>

#include "game/shared/ad_managers.h"
#include "game/shared/scene_ref.h"

namespace game {
class GameManager12;
class Score12;
}  // namespace game

namespace game::road {

inline constexpr std::string_view kObstacleTag = "Obstacles";
inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr SceneRef<GameManager12> kGameManager{"GameManager", "GameManager12"};
inline constexpr SceneRef<Score12> kScore{"GameManager", "Score12"};
inline constexpr SceneRef<VungleAdsPlay> kAds{"GameManager", "VungleAdsPlay"};
inline constexpr std::string_view kSceneName = "SampleScene";

inline constexpr std::string_view kTotalCoinsKey = "TotalCoins";
inline constexpr std::string_view kHighScoreKey = "HighScore";
inline constexpr std::string_view kCarKey = "Car";
inline constexpr std::string_view kCarOwnedKey = "CarOwned";
inline constexpr std::string_view kActiveCarKey = "ActiveCar";

}  // namespace game::road
