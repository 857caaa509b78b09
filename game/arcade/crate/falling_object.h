// Enemies and Fruits: the things the spawner drops. Each turns `speed` degrees every frame,
// unscaled, so it keeps spinning while the game is frozen. On the ground it is destroyed
// with a copy of the impact effect that goes 2 s later; on the box it is destroyed with a
// copy that stays, and an Enemies ends the game ("DPlayer") while a Fruits is collected
// ("Fruits").
#pragma once

#include "platform/core/component.h"
#include "platform/core/object_template.h"

namespace game {

class FallingObject : public engine::Component {
 public:
  float speed = 0;                // degrees turned per frame
  engine::TemplateRef ColEffect;  // the impact effect: the live scene object "OnCollision"

  void onStart() override;
  void onUpdate() override;
  void onCollisionEnter2D(const engine::Contact2D& contact) override;

 protected:
  // What hitting the box does beyond the effect.
  virtual void hitPlayer() = 0;

 private:
  static constexpr float GROUND_EFFECT_SECONDS = 2;
  // A copy of the effect where this object is, unturned; null without an effect.
  engine::GameObject* leaveEffect();
};

class Enemies final : public FallingObject {
 protected:
  void hitPlayer() override;
};

class Fruits final : public FallingObject {
 protected:
  void hitPlayer() override;
};

}  // namespace game
