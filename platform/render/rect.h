// Axis-aligned rectangle in screen pixels (origin top left, y down).
#pragma once

#include "platform/core/math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const Rect&) const = default;
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  // Edges included, so a tap exactly on a button's border still hits it.
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

}  // namespace engine
