// Names the pin shooter shares with its scene: tags told apart on contact, objects
// looked up at run time, the scene reloaded on restart.
#pragma once

#include <string_view>

#include "game/shared/scene_ref.h"

namespace game {
class PinAdsManager;
class PinManager;
}  // namespace game

namespace game::pins {

inline constexpr std::string_view kPinTag = "Pin";
inline constexpr std::string_view kRotatorTag = "Rotator";
inline constexpr SceneRef<PinManager> kGameManager{"GameManager", "PinManager"};
inline constexpr SceneRef<PinAdsManager> kAdsManager{"AdsManager", "PinAdsManager"};
inline constexpr std::string_view kSceneName = "Dartwheel";

}  // namespace game::pins
