/*
 * Describes the colour-switch jumper's components to the registry, so that scene data can fill
 * their public members and buttons can reach their handlers. The chains also declare the objects
 * looked up at run time and the tags compared in code, through the same constants the components
 * use, so the two cannot drift apart.
 */
#include "game/arcade/colorswitch/colorswitch_components.h"

#include "game/arcade/colorswitch/colorswitch_names.h"
#include "game/arcade/colorswitch/follow_player.h"
#include "game/arcade/colorswitch/game_manager_cs.h"
#include "game/arcade/colorswitch/player.h"
#include "game/arcade/colorswitch/rotator_cs.h"
#include "platform/data/registry.h"

void registerColorSwitchComponents(engine::ComponentRegistry& r) {
  using namespace game;
  using namespace game::colorswitch;

  r.add<GameManagerCS>("GameManagerCS")
      .field("MainMenuUI", &GameManagerCS::MainMenuUI)
      .field("GameOverUI", &GameManagerCS::GameOverUI)
      .handler("Play", &GameManagerCS::Play)
      .handler("Restart", &GameManagerCS::Restart)
      .needsObject(kAdsManager);

  // The four colour tags are declared too, because the ball compares contacts with currentColor,
  // which SetRandomColor sets to one of them.
  r.add<Player>("Player")
      .field("jumpForce", &Player::jumpForce)
      .field("rb", &Player::rb)
      .field("sr", &Player::sr)
      .field("currentColor", &Player::currentColor)
      .field("colorCyan", &Player::colorCyan)
      .field("colorYellow", &Player::colorYellow)
      .field("colorMagenta", &Player::colorMagenta)
      .field("colorPink", &Player::colorPink)
      .handler("SetRandomColor", &Player::SetRandomColor)
      .needsObject(kGameManager)
      .testsTag(kColorChangerTag)
      .testsTag(kDestroyerTag)
      .testsTag(kCyan)
      .testsTag(kYellow)
      .testsTag(kMagenta)
      .testsTag(kPink);

  r.add<RotatorCS>("RotatorCS").field("speed", &RotatorCS::speed);
  r.add<FollowPlayer>("FollowPlayer").field("player", &FollowPlayer::player);
}
