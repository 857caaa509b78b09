// Names the chaser dodger shares with its scene: the ad manager looked up at run time,
// the scene reloaded on restart and the debug line of a restart.
#pragma once

#include <string_view>

#include "game/shared/ad_managers.h"
#include "game/shared/scene_ref.h"

namespace game::chaser {

inline constexpr SceneRef<AdsManager33> kAdsManager{"AdsManager", "AdsManager33"};
inline constexpr std::string_view kSceneName = "SampleScene";
inline constexpr std::string_view kRestartAdLine = "-----";

}  // namespace game::chaser
