// Names the falling-objects dodger shares with its scene: the tags its falling things tell
// apart, the objects it looks up at run time, the scene its restart loads, its log lines.
#pragma once

#include <string_view>

#include "game/shared/ad_managers.h"
#include "game/shared/scene_ref.h"

namespace game {
class GameManagerBallJump1;
}

namespace game::crate {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kGroundTag = "Ground";
inline constexpr std::string_view kSceneName = "QuickCrate";
inline constexpr std::string_view kDangerLine = "DPlayer";
inline constexpr std::string_view kBonusLine = "Fruits";

inline constexpr SceneRef<GameManagerBallJump1> kGameManager{"GameManager", "GameManagerBallJump1"};
inline constexpr SceneRef<AdsManager12> kAdsManager{"AdsManager", "AdsManager12"};
inline constexpr SceneObjectRef kEffect{"OnCollision"};

}  // namespace game::crate
