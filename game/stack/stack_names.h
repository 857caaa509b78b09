// Names the stacking game shares with its scenes: the ad placement manager looked up at
// run time, the play scene and the store key of the best score.
#pragma once

#include <string_view>

#include "game/shared/scene_ref.h"

namespace game {
class AdsManagerStack;
}  // namespace game

namespace game::stack {

inline constexpr SceneRef<AdsManagerStack> kAdsManager{"AdsManager", "AdsManagerStack"};
inline constexpr std::string_view kPlayScene = "ver2";
inline constexpr std::string_view kScoreKey = "score";

}  // namespace game::stack
