// PlayerController: the runner. Each Touch flips it between its starting place and the
// place FLIP_DISTANCE units along its own +y axis, mirroring its sprite vertically on the
// far side. The first contact with an obstacle ends the game: the player is removed,
// time freezes, the game-over panel shows and the "Level Complete" interstitial is asked
// for.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class PlayerController : public engine::Component {
 public:
  engine::ObjectRef PlayerPos;                         // the object moved (the player)
  engine::ComponentRef<engine::SpriteRenderer> Sp;    // mirrored on the far side
  engine::ObjectRef GameOver;                          // game-over panel

  // Button handler (the tap control): one flip.
  void Touch();
  void onCollisionEnter2D(const engine::Contact2D& contact) override;

  // Taps so far; even means the starting place.
  int tapCount() const { return count; }

 private:
  static constexpr float FLIP_DISTANCE = 3.3f;  // world units

  int count = 0;
};

}  // namespace game
