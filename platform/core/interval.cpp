/*
 * Passes a positive interval through and turns zero, a negative or NaN into kMinInterval. A
 * component logs only its first such case, whichever interval it was; with a null owner the
 * replacement is silent.
 */
#include <sstream>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

float positiveInterval(float seconds, Component* owner, std::string_view what) {
  if (seconds > 0) return seconds;
  if (owner && !owner->intervalClamped_) {
    owner->intervalClamped_ = true;
    std::ostringstream line;
    line << what << " on \"" << owner->gameObject().path() << "\": " << seconds
         << " s would repeat every frame; taking " << kMinInterval << " s (an interval must be positive)";
    owner->world().log().error(line.str());
  }
  return kMinInterval;
}

}  // namespace engine
