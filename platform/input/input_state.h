// Input as the games see it in one frame: the primary pointer (touch or left mouse
// button) and named virtual buttons ("Fire1", "Jump"). Backends (SDL, scripts)
// queue raw events; the world samples them once at the start of each frame.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

// A raw event, queued by a backend between frames.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, ButtonDown, ButtonUp };
  Kind kind;
  Vec2 position;       // screen pixels of the 720 × 1280 screen, origin top left
  std::string button;  // for button events
};

class InputState {
 public:
  // --- what games read ---
  bool pointerDown() const { return down_; }  // went down this frame
  bool pointerHeld() const { return held_; }
  bool pointerUp() const { return up_; }      // went up this frame
  // Where the pointer went up this frame (the position may since have moved on).
  Vec2 releasePosition() const { return releasePosition_; }
  // This frame's release ended an earlier press and a new press followed it (two taps on
  // consecutive frames); false for a press and release within the frame.
  bool releasedBeforePress() const { return upBeforeDown_; }
  Vec2 pointerPosition() const { return position_; }
  bool buttonDown(std::string_view name) const;  // pressed this frame
  bool button(std::string_view name) const;      // held
  bool buttonUp(std::string_view name) const;    // released this frame

  // --- what backends and the world call ---
  void queue(InputEvent e) { queued_.push_back(std::move(e)); }
  // Applies the queued events as this frame's input. A press and release in the same
  // batch both count (down and up in one frame). The primary pointer also drives
  // "Fire1" and "Jump", as on a phone, where the screen is the only button.
  void sample();
  // Forgets this frame's pointer edges (the ad overlay took the tap).
  void swallowPointer();

 private:
  struct ButtonState {
    bool down = false, held = false, up = false;
  };
  void press(const std::string& name);
  void release(const std::string& name);
  std::vector<InputEvent> queued_;
  bool down_ = false, held_ = false, up_ = false, upBeforeDown_ = false;
  Vec2 position_{};
  Vec2 releasePosition_{};
  std::map<std::string, ButtonState, std::less<>> buttons_;
};

}  // namespace engine
