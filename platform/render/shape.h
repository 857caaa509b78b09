// The built-in shapes that sprites and UI images draw without a picture.
#pragma once

namespace engine {

enum class Shape { Rect, RoundedRect, Circle, Triangle, Polygon, Image };

}  // namespace engine
