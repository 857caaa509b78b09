// Camera: orthographic (2D games) or perspective (3D games), converting between
// screen pixels of the 720 × 1280 portrait screen (origin top left, y down) and world
// coordinates. The main camera is the active camera tagged "MainCamera" (or the
// first active camera).
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 1280;

class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 6.4f;  // half the view height, world units
  float fieldOfView = 60.0f;      // vertical, degrees (perspective)
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Color background{0.12f, 0.12f, 0.16f, 1};
  int depth = 0;

  float aspect() const { return static_cast<float>(kScreenWidth) / kScreenHeight; }
  // Screen pixels to a world point. For a perspective camera the point lies on the plane
  // z = planeZ (2D picking); for orthographic, z is planeZ too.
  Vec3 screenToWorld(Vec2 screen, float planeZ = 0) const;
  // World point to screen pixels; z of the result is the depth in front of the camera.
  Vec3 worldToScreen(Vec3 world) const;
  // Ray from the camera through a screen point (origin, unit direction).
  void screenRay(Vec2 screen, Vec3& origin, Vec3& direction) const;
};

}  // namespace engine
