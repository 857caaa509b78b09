/*
 * Ties scene names to C++ members for the chaser dodger: add pairs a component name with its
 * class, and the calls chained on the result name its fields, button handlers and the scene
 * objects it looks up.
 */
#include "game/arcade/chaser/chaser_components.h"

#include "game/arcade/chaser/chaser_names.h"
#include "game/arcade/chaser/enemy_bullet_movement.h"
#include "game/arcade/chaser/enemy_movement.h"
#include "game/arcade/chaser/game_manager_fruit.h"
#include "game/arcade/chaser/player_movement.h"
#include "game/arcade/turret/turret_fields.h"
#include "platform/data/registry.h"

void registerChaserComponents(engine::ComponentRegistry& r) {
  using namespace game;
  using chaser::kAdsManager;

  r.add<GameManagerFruit>("GameManagerFruit")
      .field("MainMenuUI", &GameManagerFruit::MainMenuUI)
      .field("ControlsUI", &GameManagerFruit::ControlsUI)
      .field("HUD", &GameManagerFruit::HUD)
      .handler("StartGameZestor", &GameManagerFruit::StartGameZestor)
      .handler("Restart", &GameManagerFruit::Restart)
      .needsObject(kAdsManager)
      .loadsScene(chaser::kSceneName);

  addDragPlayerFields(r.add<PlayerMovement>("PlayerMovement")).needsObject(kAdsManager);

  // The helper registers the fields shared with the turret shooter and returns the registration,
  // so the two members added here can be chained on.
  addEnemyMovementFields(r.add<EnemyMovement>("EnemyMovement"))
      .field("movement", &EnemyMovement::movement)
      .field("Score", &EnemyMovement::Score);

  r.add<EnemyBulletMovement>("EnemyBulletMovement");
}
