// SpriteRenderer: a flat world-space picture in the object's local x/y plane, centred
// on the object: a built-in shape or a PNG, tinted by `color`. Drawn through the main
// camera, lower sortingOrder first, then farther before nearer, then hierarchy order.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/data/registry.h"
#include "platform/render/shape.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  Shape shape = Shape::Rect;
  Vec2 size{1, 1};            // world units, before the object's scale
  Color color{1, 1, 1, 1};    // tint (multiplies a picture)
  AssetPath image;            // PNG, for shape image
  std::vector<Vec2> points;   // polygon outline in local units, either winding
  float cornerRadius = 0.2f;  // world units, for roundedRect
  bool flipX = false;
  bool flipY = false;
  bool visible = true;
  int sortingOrder = 0;
};

}  // namespace engine
