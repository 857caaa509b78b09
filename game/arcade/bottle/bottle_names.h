// Names the bottle game shares with its scene: the tag of thrown bottles, objects
// looked up at run time, the scene reloaded on restart, the game-over log line.
#pragma once

#include <string_view>

#include "game/shared/ad_managers.h"
#include "game/shared/scene_ref.h"

namespace game {
class GameManagerBottle;
}

namespace game::bottle {

inline constexpr std::string_view kBottleTag = "Obstacles";
inline constexpr SceneRef<GameManagerBottle> kGameManager{"GameManager", "GameManagerBottle"};
inline constexpr SceneRef<BottleAdsManager> kAdsManager{"AdsManager", "BottleAdsManager"};
inline constexpr std::string_view kSceneName = "FlaskSmash";
inline constexpr std::string_view kAdsPlayedLine = "Ads Played";

}  // namespace game::bottle
