/*
 * Keeps a slider's value between its two ends and, on a change, tells the bound handler first and
 * then the listeners.
 */
#include "platform/render/slider.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

float Slider::clamped(float v) const {
  // minValue may be the larger end, but std::clamp needs its bounds in order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  return std::clamp(v, lo, hi);
}

float Slider::normalizedValue() const {
  float span = maxValue - minValue;
  return span == 0 ? 0 : clamp01((value_ - minValue) / span);
}

void Slider::setValue(float v) {
  float nv = clamped(v);
  if (nv == value_) return;
  value_ = nv;
  if (onValueChanged.bound() && !onValueChanged.invoke())
    world().log().warning("slider \"" + gameObject().path() + "\": handler " +
                          onValueChanged.describe() + " is gone");
  // A copy, so a listener may add another one while the loop runs.
  auto listeners = listeners_;
  for (auto& f : listeners) f(value_);
}

}  // namespace engine
