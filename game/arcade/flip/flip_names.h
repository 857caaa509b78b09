// Names the flip runner shares with its scene: the obstacle tag, the ad manager looked
// up at run time, the scene reloaded on restart and the debug lines.
#pragma once

#include <string_view>

#include "game/shared/ad_managers.h"
#include "game/shared/scene_ref.h"

namespace game::flip {

inline constexpr std::string_view kObstacleTag = "Obstacles";
inline constexpr SceneRef<AdsManager1> kAdsManager{"AdsManager", "AdsManager1"};
inline constexpr std::string_view kSceneName = "SampleScene";
inline constexpr std::string_view kRestartAdLine = "-----";
inline constexpr std::string_view kGameOverLine = "+++++";

}  // namespace game::flip
