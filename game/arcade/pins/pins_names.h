// Names the pin shooter shares with its scene: tags told apart on contact, objects
// looked up at run time, the scene reloaded on restart.
#pragma once

#include <string_view>

namespace game::pins {

inline constexpr std::string_view kPinTag = "Pin";
inline constexpr std::string_view kRotatorTag = "Rotator";
inline constexpr std::string_view kGameManagerObject = "GameManager";
inline constexpr std::string_view kAdsManagerObject = "AdsManager";
inline constexpr std::string_view kSceneName = "Dartwheel";

}  // namespace game::pins
