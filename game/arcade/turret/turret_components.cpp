/*
 * Lists the turret shooter's components for the registry, with the scene fields, handlers and
 * outside needs of each. Fields shared through a base class are added by helper functions, and the
 * derived class's own entries are chained after them. Declared tags and objects match the ones the
 * components compare or look up while running, so a change to either side has to be made in both.
 */
#include "game/arcade/turret/turret_components.h"

#include "game/arcade/turret/bullet_gain.h"
#include "game/arcade/turret/bullet_spawn.h"
#include "game/arcade/turret/turret_fields.h"
#include "game/arcade/turret/enemy_bullet_movement1.h"
#include "game/arcade/turret/enemy_death.h"
#include "game/arcade/turret/enemy_movement1.h"
#include "game/arcade/turret/game_manager2.h"
#include "game/arcade/turret/player_bullet_movement.h"
#include "game/arcade/turret/player_movement1.h"
#include "game/arcade/turret/turret_names.h"
#include "platform/data/registry.h"

void registerTurretComponents(engine::ComponentRegistry& r) {
  using namespace game;
  using turret::kAdsManager;

  // TotalCount can start from scene data. A start of 1 leaves one kill to reach 2, while a start
  // above 2 never meets the equality test in onUpdate.
  r.add<GameManager2>("GameManager2")
      .field("MainMenuUI", &GameManager2::MainMenuUI)
      .field("HUD", &GameManager2::HUD)
      .field("LevelComplete", &GameManager2::LevelComplete)
      .field("TotalCount", &GameManager2::TotalCount)
      .handler("StartGameZestor", &GameManager2::StartGameZestor)
      .handler("Restart", &GameManager2::Restart)
      .needsObject(kAdsManager)
      .loadsScene(turret::kSceneName);

  // The ads manager is needed here as well as by GameManager2, because askGameOverAd looks it up
  // on the fourth hit.
  addDragPlayerFields(r.add<PlayerMovement1>("PlayerMovement1"))
      .field("turret1", &PlayerMovement1::turret1)
      .field("turret2", &PlayerMovement1::turret2)
      .field("bullet", &PlayerMovement1::bullet)
      .handler("BulletShoot", &PlayerMovement1::BulletShoot)
      .needsObject(kAdsManager);

  r.add<PlayerBulletMovement>("PlayerBulletMovement")
      .field("speed", &PlayerBulletMovement::speed)
      .testsTag(turret::kObstacleTag)
      .testsTag(turret::kDestroyerTag);

  addEnemyMovementFields(r.add<EnemyMovement1>("EnemyMovement1"));

  // A count set in the scene acts as damage already taken: starting at 3, the enemy dies on its
  // next hit.
  r.add<EnemyDeath>("EnemyDeath")
      .field("count", &EnemyDeath::count)
      .needsObject(turret::kGameManager)
      .testsTag(turret::kPlayerBulletTag);

  r.add<EnemyBulletMovement1>("EnemyBulletMovement1")
      .field("speed", &EnemyBulletMovement1::speed)
      .testsTag(turret::kPlayerTag)
      .testsTag(turret::kDestroyerTag);

  // Setting bulletCount in the scene shows the fire button from the first update, before any
  // pickup is touched.
  r.add<BulletSpawn>("BulletSpawn")
      .field("bulletCount", &BulletSpawn::bulletCount)
      .field("BulletButton", &BulletSpawn::BulletButton)
      .field("spawnPoint", &BulletSpawn::spawnPoint)
      .field("Bullet", &BulletSpawn::Bullet);

  r.add<BulletGain>("BulletGain").needsObject(turret::kSpawnPoint).testsTag(turret::kPlayerTag);
}
