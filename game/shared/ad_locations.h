// The ad locations passed to the interstitial ad service. They are labels only: each game
// picks the one it uses for an event.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kAdDefault = "Default";
inline constexpr std::string_view kAdLevelComplete = "Level Complete";
inline constexpr std::string_view kAdGameOver = "Game Over";

}  // namespace game
