/*
 * Start-up records the target's x, then each fixed step measures from it and rewrites the label
 * only on a new best.
 */
#include "game/arcade/rider/distance_meter.h"

#include <cmath>

#include "game/shared/panels.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"

namespace game {

void DistanceMeter::onStart() {
  label_ = getComponent<engine::TextLabel>();
  if (!label_) world().log().error(gameObject().path() + ": DistanceMeter needs a TextLabel on its object");
  if (!target) reportUnset(*this, "DistanceMeter.target");
  if (target) startX_ = target->position().x;
  if (label_) label_->setText(engine::intText(metres_));
}

void DistanceMeter::onFixedUpdate() {
  if (!target) return;
  // Finished units count: starting from x = 2, x = 9.9 gives 7, and rolling back to 8.5 gives 6,
  // dropped below.
  int now = static_cast<int>(std::floor(target->position().x - startX_));
  if (now <= metres_) return;
  metres_ = now;
  if (label_) label_->setText(engine::intText(metres_));
}

}  // namespace game
