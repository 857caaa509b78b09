// The span a number field must keep, checked like every field rule (at each scene load and
// by `minigames validate`). It keeps out what a physics library asserts on (Box2D aborts
// on a negative damping) and what a player would only see as nonsense (a font of -1
// points, a collider two billion units wide). A vector keeps it in every coordinate.
//
//   r.add<Rigidbody2D>("Rigidbody2D")
//       .setter("angularDrag", &Rigidbody2D::setAngularDrag, &Rigidbody2D::angularDrag, ranges::kDrag);
//   r.add<TextLabel>("TextLabel").field("fontSize", &TextLabel::fontSize, ranges::kFontSize);
#pragma once

#include <string>
#include <type_traits>

#include "platform/core/math.h"

namespace engine {

struct InRange {
  double min;
  double max;
  bool minExcluded = false;  // sizes, radii, masses: 0 builds nothing or divides by zero
};

// The spans the engine's own components use; a game's fields take these or their own.
namespace ranges {
inline constexpr InRange kMass{0, 1e6, true};              // kilograms
inline constexpr InRange kDrag{0, 1e4};                    // per second
inline constexpr InRange kGravityScale{-1e3, 1e3};         // negative floats upwards
inline constexpr InRange kInertia{0, 1e12};                // 0: from the shapes
inline constexpr InRange kFriction{0, 100};
inline constexpr InRange kBounciness{0, 1};                // above 1 a bounce would gain speed
inline constexpr InRange kWorldSize{0, 1e4, true};         // collider sizes and radii, world units
inline constexpr InRange kDrawnSize{0, 1e4};               // sprite sizes, corner radii, world units
inline constexpr InRange kUiSize{0, 1e5};                  // pixels
inline constexpr InRange kFontSize{0, 1000, true};         // pixels, or world units for world text
inline constexpr InRange kViewSize{0, 1e5, true};          // half the orthographic view, world units
inline constexpr InRange kFieldOfView{0, 179, true};       // degrees, vertical
inline constexpr InRange kClipPlane{0, 1e7, true};         // world units in front of the camera
inline constexpr InRange kVolume{0, 1};
inline constexpr InRange kInterval{0, 1e6};                // seconds; 0 for "every time"
inline constexpr InRange kScale{-1e4, 1e4};                // an object's own scale, each axis
}  // namespace ranges

namespace detail {
std::string numberText(double v);

// What is wrong with a value, or an empty string.
inline std::string rangeFault(double v, const InRange& r) {
  bool low = r.minExcluded ? !(v > r.min) : !(v >= r.min);
  if (!low && v <= r.max) return {};
  std::string span = r.minExcluded ? "above " + numberText(r.min) + " and at most " + numberText(r.max)
                                   : "within " + numberText(r.min) + " to " + numberText(r.max);
  return "must be " + span + ", got " + numberText(v);
}
template <class F>
std::string rangeFaultOf(const F& v, const InRange& r) {
  if constexpr (std::is_arithmetic_v<F>) {
    return rangeFault(static_cast<double>(v), r);
  } else {
    static_assert(std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3>, "a range holds numbers and vectors");
    const char* axes[] = {"x", "y", "z"};
    float parts[] = {v.x, v.y, 0};
    if constexpr (std::is_same_v<F, Vec3>) parts[2] = v.z;
    for (int i = 0; i < (std::is_same_v<F, Vec3> ? 3 : 2); ++i)
      if (std::string f = rangeFault(parts[i], r); !f.empty()) return std::string(axes[i]) + " " + f;
    return {};
  }
}
}  // namespace detail

}  // namespace engine
