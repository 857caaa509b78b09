// Slider: a horizontal track with a handle; its value runs from minValue (left) to
// maxValue (right). Pressing or dragging on it sets the value from the pointer's x;
// setValue clamps and fires onValueChanged only when the value changes.
// The track is its object's UIRect. With `arrowSpeed` above 0 the held Left and Right
// arrows move the value down and up by that much a second of game time, while a tap at
// the slider's middle would reach it and no finger drags it.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/data/registry.h"
#include "platform/render/ui_rect.h"

namespace engine {

class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  HandlerBinding onValueChanged;
  bool interactable = true;
  float arrowSpeed = 0;  // value per second while an arrow is held; 0: the arrows do nothing
  Color backgroundColor{0.3f, 0.3f, 0.35f, 1};
  Color fillColor{0.35f, 0.7f, 1, 1};
  Color handleColor{1, 1, 1, 1};

  float value() const { return value_; }
  // Clamps to [minValue, maxValue]; fires the handler and listeners when it changed.
  void setValue(float v);
  // Sets the value without firing (scene data, code that must not notify).
  void setValueWithoutNotify(float v) { value_ = clamped(v); }
  // The value's position between minValue and maxValue, 0..1.
  float normalizedValue() const;
  void addListener(std::function<void(float)> f) { listeners_.push_back(std::move(f)); }

  void onCreate() override { value_ = clamped(value_); }
  void onEnable() override { noteUiChange(); }
  void onDisable() override { noteUiChange(); }

 private:
  friend class UiSystem;
  friend void registerRenderComponents(ComponentRegistry&);
  float clamped(float v) const;
  float value_ = 0;
  bool dragging_ = false;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
