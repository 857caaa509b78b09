#include "platform/render/button.h"

#include "platform/core/world.h"

namespace engine {

void Button::click() {
  if (onClick.bound() && !onClick.invoke())
    world().log().warning("button \"" + gameObject().path() + "\": handler " + onClick.describe() +
                          " is gone");
  // Copied: a listener may add listeners.
  auto listeners = listeners_;
  for (auto& f : listeners) f();
}

Color Button::currentColor() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
