#include "platform/render/button.h"

#include "platform/render/ui_rect.h"

#include "platform/core/world.h"

namespace engine {

void Button::fire(const HandlerBinding& h, bool warnIfGone) {
  if (h.bound() && !h.invoke() && warnIfGone)
    world().log().warning("button \"" + gameObject().path() + "\": handler " + h.describe() + " is gone");
}

void Button::click() {
  fire(onClick, true);
  // Copied: a listener may add listeners.
  auto listeners = listeners_;
  for (auto& f : listeners) f();
}

void Button::beginPress(int finger) {
  pressed_ = true;
  finger_ = finger;
  fire(onPress, true);
}

void Button::endPress(bool silently) {
  if (!pressed_) return;
  pressed_ = false;
  finger_ = -1;
  if (!silently) fire(onRelease, true);
}

void Button::onEnable() { noteUiChange(); }

void Button::onDisable() {
  noteUiChange();
  // Hidden or destroyed while held: let go now. The handler's object may be going with it.
  if (!pressed_) return;
  pressed_ = false;
  finger_ = -1;
  fire(onRelease, false);
}

Color Button::currentColor() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
