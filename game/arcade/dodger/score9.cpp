#include "game/arcade/dodger/score9.h"

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/number_text.h"

namespace game {

std::string Score9::shown(float score) {
  // A score just below 0 has a ceiling of -0, which reads as 0.
  return engine::intText(static_cast<long long>(std::ceil(score)));
}

void Score9::onUpdate() {
  if (engine::GameObject* p = player.get()) x = p->position().y * POINTS_PER_UNIT;
  if (ScoreText) ScoreText->setText(shown(x));
}

}  // namespace game
