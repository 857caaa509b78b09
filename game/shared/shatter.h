// Shatter: a short burst of pieces where something was smashed (a bottle, a plate). Put
// it on an effect template whose children are the pieces: each flies outward from the
// template's centre, falls, turns and fades, and after `lifetime` seconds of scaled time
// the effect removes itself. Purely visual: the pieces have no bodies and touch nothing.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class Shatter : public engine::Component {
 public:
  float speed = 4;       // outward speed of a piece, world units per second
  float gravity = 12;    // downward pull on the pieces, world units per second squared
  float spin = 540;      // largest turn of a piece, degrees per second
  float lifetime = 0.6f;  // seconds of scaled time until the effect is gone

  void onStart() override;
  void onUpdate() override;

 private:
  struct Piece {
    engine::Vec2 velocity;  // world units per second
    float spin;             // degrees per second
  };
  std::vector<Piece> pieces_;  // one per child, in child order
  float age_ = 0;              // seconds of scaled time since the burst
};

}  // namespace game
