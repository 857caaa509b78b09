// Names the turret shooter shares with its scene: contact tags, the objects looked up at
// run time, the scene reloaded on restart and the debug lines.
#pragma once

#include <string_view>

#include "game/shared/ad_managers.h"
#include "game/shared/scene_ref.h"

namespace game {
class GameManager2;
class BulletSpawn;
}  // namespace game

namespace game::turret {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kEnemyBulletTag = "EnemyBullet";
inline constexpr std::string_view kPlayerBulletTag = "PlayerBullet";
inline constexpr std::string_view kObstacleTag = "Obstacles";
inline constexpr std::string_view kDestroyerTag = "Destroyer";
inline constexpr SceneRef<AdsManager2> kAdsManager{"AdsManager", "AdsManager2"};
inline constexpr SceneRef<GameManager2> kGameManager{"GameManager", "GameManager2"};
inline constexpr SceneRef<BulletSpawn> kSpawnPoint{"SpawnPoint", "BulletSpawn"};
inline constexpr std::string_view kSceneName = "SampleScene";
inline constexpr std::string_view kRestartAdLine = "-----";
inline constexpr std::string_view kGameOverLine = "++++++";
inline constexpr std::string_view kShootLine = "Shoot!!!";

}  // namespace game::turret
