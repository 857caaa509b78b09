#include "platform/input/input_state.h"

namespace engine {

namespace {
constexpr const char* kPointerButtons[] = {"Fire1", "Jump"};
}

bool InputState::buttonDown(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.down;
}
bool InputState::button(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.held;
}
bool InputState::buttonUp(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.up;
}

void InputState::press(const std::string& name) {
  auto& b = buttons_[name];
  if (!b.held) b.down = true;
  b.held = true;
}

void InputState::release(const std::string& name) {
  auto& b = buttons_[name];
  if (b.held) b.up = true;
  b.held = false;
}

void InputState::sample() {
  down_ = up_ = upBeforeDown_ = false;
  for (auto& [name, b] : buttons_) b.down = b.up = false;
  for (auto& e : queued_) {
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        position_ = e.position;
        if (!held_) down_ = true;
        held_ = true;
        for (auto* b : kPointerButtons) press(b);
        break;
      case InputEvent::Kind::PointerMove:
        position_ = e.position;
        break;
      case InputEvent::Kind::PointerUp:
        if (held_) {
          up_ = true;
          upBeforeDown_ = !down_;
          releasePosition_ = e.position;
        }
        held_ = false;
        for (auto* b : kPointerButtons) release(b);
        break;
      case InputEvent::Kind::ButtonDown:
        press(e.button);
        break;
      case InputEvent::Kind::ButtonUp:
        release(e.button);
        break;
    }
  }
  queued_.clear();
}

void InputState::swallowPointer() {
  down_ = up_ = held_ = upBeforeDown_ = false;
  for (auto* b : kPointerButtons) {
    auto& s = buttons_[b];
    s = ButtonState{};
  }
}

}  // namespace engine
