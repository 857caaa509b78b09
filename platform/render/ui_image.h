// UIImage: the background of a panel or button: a coloured shape, or a PNG tinted
// by the colour. It also catches taps (raycastTarget), so a panel shown over a
// button keeps the button from being pressed through it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/data/registry.h"
#include "platform/render/shape.h"

namespace engine {

class UIImage : public Component {
 public:
  Color color{1, 1, 1, 1};
  Shape shape = Shape::Rect;  // rect, roundedRect or circle; image when `image` is set
  AssetPath image;            // optional PNG inside the asset folder
  float cornerRadius = 16;    // pixels, for roundedRect
  bool raycastTarget = true;
};

}  // namespace engine
