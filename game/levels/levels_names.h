// Names the ball catcher shares with its scenes: tags, store keys, ad locations and the
// components found as the scene's only one of their class.
#pragma once

#include <string_view>

#include "game/shared/scene_ref.h"

namespace game::levels {

class UIManager;
class GameManager;
class GameOver;
class CheckCollosion;

inline constexpr std::string_view kBallTag = "ball";
inline constexpr std::string_view kSpentBallTag = "NotBall";

inline constexpr std::string_view kLevelKey = "currentLvl";      // build index of the level
inline constexpr std::string_view kLevelNoKey = "currentLvlNo";  // level number shown
inline constexpr std::string_view kCoinsKey = "currentCoins";
inline constexpr std::string_view kHighScoreKey = "HighScore";  // shared with other games

inline constexpr SceneOnlyRef<UIManager> kUIManager{"UIManager"};
inline constexpr SceneOnlyRef<GameManager> kGameManager{"GameManager"};
inline constexpr SceneOnlyRef<GameOver> kGameOver{"GameOver"};
inline constexpr SceneOnlyRef<CheckCollosion> kCatcher{"CheckCollosion"};

}  // namespace game::levels
