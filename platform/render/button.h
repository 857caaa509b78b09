// Button: a UI control bound to handlers. onClick fires on release over the same button
// where the press began. A hold control binds onPress and onRelease instead (or as well):
// onPress when a finger goes down on it, onRelease when that finger lifts anywhere, or
// when the button is hidden, disabled or made not interactable while held, so a control
// never stays down behind a panel. Each button follows the finger that pressed it, so
// several can be held at once. A tap on it is still a pointer press for the game. A
// button that is not interactable is drawn in its disabled colour and ignores taps.
// The button's area is its object's UIRect; its colour tints the object's UIImage.
//
// A key may work a button as a finger on it would: `heldBy` names the virtual button
// ("Left", "Jump") whose holding presses it and whose letting go releases it over it
// (onRelease, then the click), while a tap at its middle would reach it and the game's
// time runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/data/registry.h"

namespace engine {

class Button : public Component {
 public:
  HandlerBinding onClick;
  HandlerBinding onPress;
  HandlerBinding onRelease;
  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.55f, 0.55f, 0.55f, 0.6f};
  bool clickSound = true;  // false: this button acts without the click
  std::string heldBy;      // a virtual button that holds this one, or empty

  // Extra callbacks set from code (the hub, tests); run after the scene binding.
  void addListener(std::function<void()> f) { listeners_.push_back(std::move(f)); }
  // Runs the binding and the listeners, as a completed tap does.
  void click();
  // The tint the button shows now.
  Color currentColor() const;
  bool pressed() const { return pressed_; }
  // The finger holding it (see InputState::fingers), or -1.
  int pressingFinger() const { return pressed_ ? finger_ : -1; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class UiSystem;
  void beginPress(int finger);
  // Fires onRelease (unless `silently`) and forgets the finger.
  void endPress(bool silently = false);
  void fire(const HandlerBinding& h, bool warnIfGone);
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
  int finger_ = -1;
};

}  // namespace engine
