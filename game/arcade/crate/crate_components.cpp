/*
 * Registers the falling-objects dodger's components under the names its scene uses, with their
 * fields, handlers and the objects, tags and scene they rely on. Some fields also carry a rule for
 * their value, and the two falling classes share one helper because they inherit their data from
 * the same base.
 */
#include "game/arcade/crate/crate_components.h"

#include "game/arcade/crate/box_player_movement.h"
#include "game/arcade/crate/crate_names.h"
#include "game/arcade/crate/falling_object.h"
#include "game/arcade/crate/game_manager_ball_jump1.h"
#include "game/arcade/crate/spawner.h"
#include "platform/data/registry.h"

namespace {

// The registration is returned so a caller can chain what its class needs beyond the shared part.
// &T::speed has FallingObject in its type, where the member is declared; the typed variables
// convert it to a member pointer of T.
template <class T>
auto registerFalling(engine::ComponentRegistry& r, const char* name) {
  using namespace game::crate;
  // As members of T, so the registry sees the class it registers.
  float T::*speed = &T::speed;
  engine::TemplateRef T::*effect = &T::ColEffect;
  return r.add<T>(name)
      .field("speed", speed)
      .field("ColEffect", effect)
      .needsObject(kEffect)
      .testsTag(kGroundTag)
      .testsTag(kPlayerTag);
}

}  // namespace

void registerCrateComponents(engine::ComponentRegistry& r) {
  using namespace game;
  using namespace game::crate;

  r.add<GameManagerBallJump1>("GameManagerBallJump1")
      .field("MainMenuUI", &GameManagerBallJump1::MainMenuUI)
      .field("HUD", &GameManagerBallJump1::HUD)
      .field("GameOverUI", &GameManagerBallJump1::GameOverUI)
      .field("p", &GameManagerBallJump1::p)
      .handler("StartGameZestor", &GameManagerBallJump1::StartGameZestor)
      .handler("Restart", &GameManagerBallJump1::Restart)
      .needsObject(kAdsManager)
      .loadsScene(kSceneName);

  r.add<BoxPlayerMovement>("BoxPlayerMovement")
      .field("player", &BoxPlayerMovement::player)
      .field("speed", &BoxPlayerMovement::speed)
      .field("circle", &BoxPlayerMovement::circle)
      .field("outerCircle", &BoxPlayerMovement::outerCircle);

  // Spawn picks an index below Enemy.size() and waits SpawnRate seconds before each drop, so the
  // list needs an entry and the wait must be above zero.
  r.add<Spawner>("Spawner")
      .field("Enemy", &Spawner::Enemy, engine::mustNotBeEmpty)
      .field("SpawnRate", &Spawner::SpawnRate, engine::mustBePositive);

  // Enemies also looks up the game manager, to end the game from hitPlayer.
  registerFalling<Enemies>(r, "Enemies").needsObject(kGameManager);
  registerFalling<Fruits>(r, "Fruits");
}
