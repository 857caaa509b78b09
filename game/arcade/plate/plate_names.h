// Names the plate game shares with its scene: objects looked up at run time, the scene
// reloaded on restart and the fatal collider's log line.
#pragma once

#include <string_view>

#include "game/shared/ad_managers.h"
#include "game/shared/scene_ref.h"

namespace game {
class GameManagerSpace;
}

namespace game::plate {

inline constexpr SceneRef<GameManagerSpace> kGameManager{"GameManager", "GameManagerSpace"};
inline constexpr SceneRef<AdsManagerSpace> kAdsManager{"AdsManager", "AdsManagerSpace"};
inline constexpr std::string_view kSceneName = "DishCrash";
inline constexpr std::string_view kExecutedLine = "Executed";

}  // namespace game::plate
