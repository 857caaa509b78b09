#include "game/arcade/pins/rotator.h"

#include <string>

#include "game/arcade/pins/pins_names.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace pins;

void Rotator::onStart() {
  showScore();
  startRoutine(Spin());
}

void Rotator::onUpdate() { gameObject().rotateZ(speed * factor * world().time().deltaTime()); }

void Rotator::onTriggerEnter2D(const engine::Contact2D& contact) {
  if (!contact.other || contact.other->tag() != kPinTag) return;
  pinsCount += 1;
  showScore();
}

engine::Routine Rotator::Spin() {
  co_await engine::WaitSeconds{SPIN_INTERVAL};
  factor = world().random().range(FACTOR_MIN, FACTOR_MAX);
  // Each run waits once and hands over to a fresh run, so the cycle lasts as long as we do.
  startRoutine(Spin());
}

void Rotator::showScore() {
  if (score) score->setText(std::to_string(pinsCount));
}

}  // namespace game
