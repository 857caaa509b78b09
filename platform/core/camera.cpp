/*
 * Converts between screen pixels and world space for orthographic and perspective cameras. Screen
 * points become a ray that is cut with a plane of constant z; world points are turned into camera
 * space, then scaled to pixels.
 */
#include "platform/core/camera.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace engine {

namespace {
// Screen pixels to normalised device coordinates (-1..1, y up).
Vec2 toNdc(Vec2 s) {
  return {s.x / kScreenWidth * 2.0f - 1.0f, 1.0f - s.y / kScreenHeight * 2.0f};
}
}  // namespace

void Camera::screenRay(Vec2 screen, Vec3& origin, Vec3& direction) const {
  const GameObject& o = gameObject();
  Quat r = o.rotation();
  Vec3 right = r.rotate({1, 0, 0}), up = r.rotate({0, 1, 0}), fwd = r.rotate({0, 0, 1});
  Vec2 n = toNdc(screen);
  if (orthographic) {
    origin = o.position() + right * (n.x * orthographicSize * aspect()) + up * (n.y * orthographicSize);
    direction = fwd;
  } else {
    // Half the view's height at distance 1: a 90 degree field of view gives 1.
    float t = std::tan(fieldOfView * 0.5f * kDegToRad);
    origin = o.position();
    direction = (fwd + right * (n.x * t * aspect()) + up * (n.y * t)).normalized();
  }
}

Vec3 Camera::screenToWorld(Vec2 screen, float planeZ) const {
  Vec3 origin, dir;
  screenRay(screen, origin, dir);
  // A ray parallel to the plane never meets it, so the ray's own x and y are used instead of
  // dividing by almost zero.
  if (std::fabs(dir.z) < 1e-6f) return {origin.x, origin.y, planeZ};
  float t = (planeZ - origin.z) / dir.z;
  return origin + dir * t;
}

Vec3 Camera::worldToScreen(Vec3 world) const {
  const GameObject& o = gameObject();
  Quat inv = o.rotation().inverse();
  Vec3 v = inv.rotate(world - o.position());
  float nx, ny;
  if (orthographic) {
    nx = v.x / (orthographicSize * aspect());
    ny = v.y / orthographicSize;
  } else {
    float t = std::tan(fieldOfView * 0.5f * kDegToRad);
    // Depth is held above zero for the division, but the returned z is the real depth, negative
    // for points behind the camera.
    float z = v.z > 1e-6f ? v.z : 1e-6f;
    nx = v.x / (z * t * aspect());
    ny = v.y / (z * t);
  }
  return {(nx + 1.0f) * 0.5f * kScreenWidth, (1.0f - ny) * 0.5f * kScreenHeight, v.z};
}

}  // namespace engine
