/*
 * Turns the car's height into a score each frame, and on HighScoreUpdate stores and shows the
 * result. HighScoreUpdate uses the score left by the last onUpdate and does not measure again.
 */
#include "game/road/score12.h"

#include <cmath>
#include <limits>
#include <string>

#include "game/road/road_names.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace road;

std::int32_t Score12::scoreAt(float y) {
  // A y of 75.5 gives 42.5, cut to 42; 32.5 gives -0.5, cut to 0.
  double d = std::trunc(static_cast<double>(y) - START_Y);
  // Far beyond any road, and NaN, stay inside the integer.
  if (!(d > std::numeric_limits<std::int32_t>::min())) return d > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
  // Casting an out-of-range double is undefined, so both bounds are handled first.
  if (d >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(d);
}

void Score12::onUpdate() {
  if (engine::GameObject* car = player.get()) YourScoreInt = scoreAt(car->position().y);
  if (YourScore) YourScore->setText(std::to_string(YourScoreInt));
}

void Score12::HighScoreUpdate() {
  engine::SettingsStore& store = world().store();
  if (YourScoreInt > store.getInt(kHighScoreKey)) store.raiseInt(kHighScoreKey, YourScoreInt);
  if (HighScore) HighScore->setText(std::to_string(store.getInt(kHighScoreKey)));
  if (YourScore1) YourScore1->setText(std::to_string(YourScoreInt));
}

}  // namespace game
