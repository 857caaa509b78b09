/*
 * Gives each child a random velocity and turn at the start, then moves, turns and fades the
 * children by hand each frame until their shared age reaches lifetime. Pieces and children are
 * paired by index, so the child order must hold while the effect runs.
 */
#include "game/shared/shatter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void Shatter::onStart() {
  engine::Random& random = world().random();
  for (engine::GameObject* piece : gameObject().children()) {
    engine::Vec3 p = piece->localPosition();
    float length = std::hypot(p.x, p.y);
    engine::Vec2 out{0, 1};
    // A piece at the centre has no outward direction and would divide by zero, so it gets a random
    // one.
    if (length > 1e-4f) {
      out = engine::Vec2{p.x / length, p.y / length};
    } else {
      float a = random.range(0.0f, 6.2831853f);
      out = engine::Vec2{std::cos(a), std::sin(a)};
    }
    // A little lift so the burst reads as breaking apart rather than dropping.
    engine::Vec2 v = out * (speed * random.range(0.6f, 1.2f)) + engine::Vec2{0, speed * 0.4f};
    // With speed 4, v is 2.4 to 4.8 outward plus 1.6 up.
    pieces_.push_back({v, random.range(-spin, spin)});
  }
}

void Shatter::onUpdate() {
  float dt = world().time().deltaTime();
  if (dt <= 0) return;
  age_ += dt;
  if (age_ >= lifetime) {
    world().destroy(&gameObject());
    return;
  }
  // Here age_ is below lifetime, so the division is sound: 0.15 s of 0.6 gives 0.75.
  float alpha = 1 - age_ / lifetime;
  const auto& children = gameObject().children();
  // Keeps the index within both lists if children were added or removed since onStart.
  std::size_t n = std::min(children.size(), pieces_.size());
  for (std::size_t i = 0; i < n; ++i) {
    Piece& piece = pieces_[i];
    piece.velocity.y -= gravity * dt;
    engine::GameObject* o = children[i];
    engine::Vec3 p = o->localPosition();
    o->setLocalPosition({p.x + piece.velocity.x * dt, p.y + piece.velocity.y * dt, p.z});
    o->rotateZ(piece.spin * dt);
    if (auto* sprite = o->getComponent<engine::SpriteRenderer>()) sprite->color.a = alpha;
  }
}

}  // namespace game
