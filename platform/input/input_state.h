// Input as the games see it in one frame: the fingers on the screen (the mouse is one),
// the primary pointer among them, and named virtual buttons ("Fire1", "Jump"). Backends
// (SDL, scripts) queue raw events; the world samples them once at the start of each frame.
//
// The primary pointer is the first finger down while no finger is primary; it stays
// primary until it lifts. Other fingers meanwhile are seen only through fingers() and
// pointerEvents() (the UI's controls follow each finger on its own).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

// The keys (and a gamepad's buttons) as the virtual buttons they press: Space "Jump",
// Enter "Submit", the arrows "Left" "Right" "Up" "Down", P "Pause". Empty for a key
// that presses none. Escape is the application's back, not a button.
std::string_view buttonOfKey(std::string_view key);

// Space is also the game's tap: a finger of its own (kKeyFinger) held at kKeyTapPoint, in
// the middle of the play area, while the key is down, so a game that takes a tap or a hold
// anywhere plays from the keyboard as from the screen.
inline constexpr int kKeyFinger = 9;
inline constexpr Vec2 kKeyTapPoint{360, 640};
class InputState;
// The arrows held now as a direction in the screen's sense, x right and y up: Left and
// Right against each other, Up and Down likewise, a diagonal shortened to length 1 as a
// straight is. Zero when none (or two opposite ones) are held.
Vec2 heldArrows(const InputState& input);
// Queues what a key down or up means: its button and, for Space, the key's finger. False
// for a key that means nothing.
bool queueKey(InputState& input, std::string_view key, bool down);

// A raw event, queued by a backend between frames.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, ButtonDown, ButtonUp, Wheel };
  Kind kind;
  Vec2 position;       // screen pixels of the 720 × 1280 screen, origin top left
  std::string button;  // for button events
  int pointer = 0;     // which finger: 0 is the mouse (and a script's default finger)
  float notches = 0;   // wheel: turned away from the user (+) or towards (-), at `position`
};

// One finger during this frame.
struct Finger {
  int id = 0;
  Vec2 position;      // where it is now (or where it lifted)
  bool down = false;  // went down this frame
  bool held = false;  // on the screen at the end of the frame
  bool up = false;    // lifted this frame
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
  // Which finger the primary pointer is (kKeyFinger: Space's), while one is held.
  int pointerFinger() const { return primary_; }
  bool buttonDown(std::string_view name) const;  // pressed this frame
  bool button(std::string_view name) const;      // held
  bool buttonUp(std::string_view name) const;    // released this frame
  // Every finger held now or lifted this frame, in the order they went down.
  const std::vector<Finger>& fingers() const { return fingers_; }
  const Finger* finger(int id) const;
  // This frame's pointer events of every finger, in the order they happened: a down only
  // for a finger that was not already held, an up only for one that was. An up at
  // (-1, -1) ends a press without releasing it anywhere (the screen was taken away).
  const std::vector<InputEvent>& pointerEvents() const { return events_; }
  // This frame's mouse-wheel turns, each where the mouse was, in the order they happened.
  const std::vector<InputEvent>& wheelEvents() const { return wheel_; }
  // The arrows steer the game: a control that takes them in play (a drag joystick, a
  // hold control, a lane change) says so in every frame it could; the panel focus
  // leaves them alone while the frame before said so, so the two never both act on one
  // press. Its panels (a game over, a pause) stop the steering and give the arrows back.
  void steerWithArrows() { steeringNow_ = true; }
  bool arrowsSteer() const { return steeredLastFrame_; }

  // --- what backends and the world call ---
  void queue(InputEvent e) {
    if (observer_) observer_(e);
    queued_.push_back(std::move(e));
  }
  // Sees every event as it is queued (a window's recording); empty to stop.
  void setObserver(std::function<void(const InputEvent&)> observer) { observer_ = std::move(observer); }
  // Applies the queued events as this frame's input. A press and release in the same
  // batch both count (down and up in one frame). The primary pointer also drives
  // "Fire1" and "Jump", as on a phone, where the screen is the only button.
  void sample();
  // Forgets this frame's pointer edges (the ad overlay took the tap); every finger's
  // press ends, released nowhere, and the fingers are forgotten until they touch again.
  void swallowPointer();
  // Puts this frame's events of one finger, and the finger itself, at `to` (a key's
  // finger sent where a cursor points); as the primary pointer, its position too.
  void moveFinger(int id, Vec2 to);
  // Takes one finger out of this frame (a key's tap that has nothing to tap): its events
  // go and, as the primary pointer, its press and release, so no object and no control
  // sees it. The virtual buttons stay as pressed ("Jump" is the key's own as well).
  void forgetFinger(int id);

 private:
  struct ButtonState {
    bool down = false, held = false, up = false;
  };
  std::function<void(const InputEvent&)> observer_;
  void press(const std::string& name);
  void release(const std::string& name);
  Finger* findFinger(int id);
  std::vector<InputEvent> queued_;
  bool down_ = false, held_ = false, up_ = false, upBeforeDown_ = false;
  bool steeringNow_ = false, steeredLastFrame_ = false;
  int primary_ = 0;
  Vec2 position_{};
  Vec2 releasePosition_{};
  std::map<std::string, ButtonState, std::less<>> buttons_;
  std::vector<Finger> fingers_;
  std::vector<InputEvent> events_;
  std::vector<InputEvent> wheel_;
};

}  // namespace engine
