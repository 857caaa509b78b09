// Names the rider shares with its scene: the scene its restart loads, the ad manager it
// looks up, its input button and its debug line.
#pragma once

#include <string_view>

#include "game/shared/ad_managers.h"
#include "game/shared/scene_ref.h"

namespace game::rider {

inline constexpr std::string_view kSceneName = "Main";
inline constexpr SceneRef<AdsManagerRider> kAdsManager{"AdsManager", "AdsManagerRider"};
inline constexpr std::string_view kDriveButton = "Fire1";
inline constexpr std::string_view kGameOverLine = "Game Over";

}  // namespace game::rider
