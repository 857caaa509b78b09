/*
 * Turns raw events queued between frames into one frame's state of fingers, primary pointer and
 * virtual buttons. queueKey() translates keys into such events, and sample() replays the queue in
 * order, clearing the last frame's edges first while held state carries over. swallowPointer(),
 * moveFinger() and forgetFinger() then rewrite the sampled result in place, so they affect only
 * code that reads the input after them.
 */
#include "platform/input/input_state.h"

#include <utility>

#include <algorithm>

namespace engine {

namespace {
constexpr const char* kPointerButtons[] = {"Fire1", "Jump"};
using Kind = InputEvent::Kind;
}  // namespace

std::string_view buttonOfKey(std::string_view key) {
  static constexpr std::pair<std::string_view, std::string_view> kKeys[] = {
      {"Space", "Jump"}, {"Enter", "Submit"}, {"Left", "Left"}, {"Right", "Right"},
      {"Up", "Up"},      {"Down", "Down"},    {"P", "Pause"}};
  for (auto [k, b] : kKeys)
    if (k == key) return b;
  return {};
}

bool queueKey(InputState& input, std::string_view key, bool down) {
  std::string_view button = buttonOfKey(key);
  if (button.empty()) return false;
  input.queue({down ? Kind::ButtonDown : Kind::ButtonUp, {}, std::string(button)});
  // Space can thus press "Jump" twice, by its button and by its finger as primary pointer; press()
  // counts only the first as an edge.
  if (key == "Space")
    input.queue({down ? Kind::PointerDown : Kind::PointerUp, kKeyTapPoint, {}, kKeyFinger});
  return true;
}

Vec2 heldArrows(const InputState& input) {
  auto axis = [&](const char* minus, const char* plus) {
    return (input.button(plus) ? 1.0f : 0.0f) - (input.button(minus) ? 1.0f : 0.0f);
  };
  Vec2 d{axis("Left", "Right"), axis("Down", "Up")};
  // With Right and Up held, (1, 1) becomes about (0.707, 0.707).
  if (d.x != 0 && d.y != 0) d = d * 0.70710678f;
  return d;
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

const Finger* InputState::finger(int id) const {
  for (const Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

Finger* InputState::findFinger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

void InputState::press(const std::string& name) {
  auto& b = buttons_[name];
  // A press while already held, such as a repeated key down, makes no second edge.
  if (!b.held) b.down = true;
  b.held = true;
}

void InputState::release(const std::string& name) {
  auto& b = buttons_[name];
  // A release with no press before it, as after swallowPointer() reset the button, makes no edge.
  if (b.held) b.up = true;
  b.held = false;
}

void InputState::sample() {
  // Shifted before clearing, so a claim made in one frame is seen through arrowsSteer() in the
  // next, whichever caller runs first.
  steeredLastFrame_ = steeringNow_;
  steeringNow_ = false;
  down_ = up_ = upBeforeDown_ = false;
  for (auto& [name, b] : buttons_) b.down = b.up = false;
  events_.clear();
  wheel_.clear();
  // A lifted finger stays listed for the frame of its lift and is dropped here. One that lifts and
  // lands again within one batch keeps its entry, with both up and down set.
  std::erase_if(fingers_, [](const Finger& f) { return !f.held; });
  for (Finger& f : fingers_) f.down = f.up = false;

  for (auto& e : queued_) {
    switch (e.kind) {
      case Kind::PointerDown: {
        Finger* f = findFinger(e.pointer);
        if (!f) {
          f = &fingers_.emplace_back();
          f->id = e.pointer;
        }
        f->position = e.position;
        // Reads held before it is set below: a second down for a finger already on the screen is
        // passed on as a move.
        events_.push_back({f->held ? Kind::PointerMove : Kind::PointerDown, e.position, {}, e.pointer});
        if (!f->held) f->down = true;
        f->held = true;
        if (!held_) {
          primary_ = e.pointer;
          down_ = true;
          held_ = true;
          for (auto* b : kPointerButtons) press(b);
        }
        if (e.pointer == primary_) position_ = e.position;
        break;
      }
      case Kind::PointerMove:
        if (Finger* f = findFinger(e.pointer); f && f->held) {
          f->position = e.position;
          events_.push_back({Kind::PointerMove, e.position, {}, e.pointer});
        }
        if (e.pointer == primary_) position_ = e.position;
        break;
      case Kind::PointerUp:
        if (Finger* f = findFinger(e.pointer); f && f->held) {
          f->position = e.position;
          f->held = false;
          f->up = true;
          events_.push_back({Kind::PointerUp, e.position, {}, e.pointer});
        }
        if (e.pointer != primary_) break;
        if (held_) {
          up_ = true;
          // down_ is still false here if the press came from an earlier frame: a queue of up, down
          // gives true, and down, up gives false.
          upBeforeDown_ = !down_;
          releasePosition_ = e.position;
        }
        held_ = false;
        for (auto* b : kPointerButtons) release(b);
        break;
      case Kind::ButtonDown:
        press(e.button);
        break;
      case Kind::ButtonUp:
        release(e.button);
        break;
      case Kind::Wheel:
        if (e.notches != 0) wheel_.push_back(e);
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
  // Controls held from earlier frames must let go; presses of this frame never reached them.
  events_.clear();
  wheel_.clear();
  for (const Finger& f : fingers_) events_.push_back({Kind::PointerUp, {-1, -1}, {}, f.id});
  fingers_.clear();
}

void InputState::moveFinger(int id, Vec2 to) {
  Finger* f = findFinger(id);
  if (!f) return;
  f->position = to;
  // events_ holds pointer events only, so no button or wheel event is matched through its default
  // pointer of 0.
  for (InputEvent& e : events_)
    if (e.pointer == id) e.position = to;
  if (id != primary_) return;
  position_ = to;
  if (up_) releasePosition_ = to;
}

void InputState::forgetFinger(int id) {
  if (!findFinger(id)) return;
  std::erase_if(events_, [id](const InputEvent& e) { return e.pointer == id; });
  std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
  if (id != primary_) return;
  down_ = held_ = up_ = upBeforeDown_ = false;
}

}  // namespace engine
