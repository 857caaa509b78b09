// Player: the colour-switch ball. Every tap (or "Jump") sets its velocity to jumpForce
// straight up, also while time is frozen, so the press on the start button lifts it as
// play begins. It carries one of four colours: it passes parts tagged with its own colour,
// takes a random new colour from a "ColorChanger" (which vanishes), and any other trigger
// contact ends the game; the "Destroyer" below ends it a second time.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/refs.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class Player : public engine::Component {
 public:
  float jumpForce = 10;  // upward speed given by a tap, world units per second
  engine::ComponentRef<engine::Rigidbody2D> rb;
  engine::ComponentRef<engine::SpriteRenderer> sr;
  std::string currentColor;  // "Cyan", "Yellow", "Magenta" or "Pink"
  engine::Color colorCyan{0, 0, 0, 0};
  engine::Color colorYellow{0, 0, 0, 0};
  engine::Color colorMagenta{0, 0, 0, 0};
  engine::Color colorPink{0, 0, 0, 0};

  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter2D(const engine::Contact2D& contact) override;

  // A random one of the four colours (it may be the current one), tinting the sprite.
  void SetRandomColor();
};

}  // namespace game
