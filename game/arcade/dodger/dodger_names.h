// Names the sideways dodger shares with its scene: the obstacle tag, the objects looked
// up at run time and the scene reloaded on restart.
#pragma once

#include <string_view>

#include "game/shared/ad_managers.h"
#include "game/shared/scene_ref.h"

namespace game {
class GameManager9;
class Score9;
}  // namespace game

namespace game::dodger {

inline constexpr std::string_view kObstacleTag = "Obstacles";
inline constexpr SceneRef<GameManager9> kGameManager{"GameManager", "GameManager9"};
inline constexpr SceneRef<Score9> kScore{"GameManager", "Score9"};
inline constexpr SceneRef<AdsManager9> kAdsManager{"AdsManager", "AdsManager9"};
inline constexpr std::string_view kSceneName = "Game";

}  // namespace game::dodger
