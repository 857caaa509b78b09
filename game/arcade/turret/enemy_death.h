// EnemyDeath: an enemy's hit count. Each collision with a player bullet is a hit; once
// the count reaches HITS_TO_DIE the enemy removes itself and counts once towards the
// game manager's TotalCount, however many bullets struck it in its last frame.
#pragma once

#include "platform/core/component.h"

namespace game {

class EnemyDeath : public engine::Component {
 public:
  static constexpr int HITS_TO_DIE = 4;

  float count = 0;  // player bullets taken

  void onUpdate() override;
  void onCollisionEnter2D(const engine::Contact2D& contact) override;

 private:
  bool dead = false;
};

}  // namespace game
