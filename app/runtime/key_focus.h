// Buttons without a pointer: the arrow keys (a gamepad's d-pad and stick) move a visible
// focus among the buttons a tap could reach now (active, interactable, on screen, not
// behind a panel), to the nearest one that way; Enter (a gamepad's A) clicks the focused
// one. The focus shows once an arrow is pressed and goes with the next pointer press, so a
// player on a touch screen never sees it. While the game steers by the arrows (see
// InputState::steerWithArrows) they leave the focus where it is. The runtime adds it to every scene, the hub and
// the pause panel included.
#pragma once

#include "platform/core/refs.h"
#include "platform/core/world_system.h"
#include "platform/render/button.h"

namespace engine {

class KeyFocus final : public WorldSystem {
 public:
  static constexpr const char* kRing = "KeyFocus";

  // The focused button, or null.
  Button* focused() const { return focus_.get(); }

  void afterInput(World& world) override;
  void afterSceneLoad(World& world) override;
  int order() const override { return -150; }  // after the pause, before the UI's taps

 private:
  void place(World& world);
  ComponentRef<Button> focus_;
  ObjectRef ring_;
};

}  // namespace engine
