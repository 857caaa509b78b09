// Names the colour-switch jumper shares with its scene: the tags its ball tells apart,
// the objects it looks up at run time and its debug line.
#pragma once

#include <string_view>

#include "game/shared/ad_managers.h"
#include "game/shared/scene_ref.h"

namespace game {
class GameManagerCS;
}

namespace game::colorswitch {

inline constexpr std::string_view kCyan = "Cyan";
inline constexpr std::string_view kYellow = "Yellow";
inline constexpr std::string_view kMagenta = "Magenta";
inline constexpr std::string_view kPink = "Pink";
inline constexpr std::string_view kColorChangerTag = "ColorChanger";
inline constexpr std::string_view kDestroyerTag = "Destroyer";
inline constexpr std::string_view kGameOverLine = "GAME OVER!";

inline constexpr SceneRef<GameManagerCS> kGameManager{"GameManager", "GameManagerCS"};
inline constexpr SceneRef<AdsManagerCS> kAdsManager{"AdsManager", "AdsManagerCS"};

}  // namespace game::colorswitch
