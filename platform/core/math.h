// Small value types shared by every layer: vectors in world units, rotations,
// colours. Angles handed to and from the API are in degrees.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  // A vector no longer than 1e-6 has no usable direction and gives zero, which avoids a division
  // by zero; callers must allow for a result that is not unit length.
  Vec2 normalized() const {
    float l = length();
    return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
  }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 converts silently wherever a Vec3 is expected, with z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  // Exact comparison without tolerance. FollowCamera relies on it to skip writes, so even a tiny
  // rounding difference counts as a move.
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 normalized() const {
    float l = length();
    return l > 1e-6f ? Vec3{x / l, y / l, z / l} : Vec3{};
  }
  static constexpr Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The factor is not clamped: t = 1.5 runs past b by half the distance. Clamp first where that
// matters, as lerpColor() does.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

// Unit quaternion; rotations compose right to left (a * b applies b first).
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  // Compares components, not rotations: q and -q turn a vector the same way but are unequal here.
  constexpr bool operator==(const Quat&) const = default;

  static Quat identity() { return {}; }
  // The axis may have any nonzero length, as it is normalized here. Quaternions hold half the
  // angle: 90 degrees about z gives sine and cosine of 45 degrees, so (0, 0, 0.707, 0.707).
  static Quat axisAngle(Vec3 axis, float degrees) {
    Vec3 a = axis.normalized();
    float h = degrees * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  // Euler angles in degrees, applied z, then x, then y (the usual game-engine order).
  static Quat euler(Vec3 deg) {
    return axisAngle({0, 1, 0}, deg.y) * axisAngle({1, 0, 0}, deg.x) * axisAngle({0, 0, 1}, deg.z);
  }
  static Quat zRotation(float degrees) { return axisAngle({0, 0, 1}, degrees); }

  Quat operator*(Quat q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // The conjugate, which equals the inverse only at unit length; normalize a product that may have
  // drifted before relying on this.
  Quat inverse() const { return {-x, -y, -z, w}; }
  // Gives q * v * inverse(q) with two cross products instead of two quaternion products. For 90
  // degrees about z and v = (1, 0, 0), t is (0, 1.414, 0), t * w adds (0, 1, 0) and the last term
  // adds (-1, 0, 0), leaving (0, 1, 0).
  Vec3 rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
  Quat normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion too short to carry a rotation becomes the identity instead of dividing by
    // almost zero.
    return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }
  // Rotation about z in degrees, in (-180, 180]; exact for pure z rotations.
  float zDegrees() const {
    // atan2 takes both sine and cosine, so the quadrant survives: a turn of 270 degrees gives sine
    // -1 and cosine 0, and reads back as -90.
    float siny = 2.0f * (w * z + x * y);
    float cosy = 1.0f - 2.0f * (y * y + z * z);
    return std::atan2(siny, cosy) * kRadToDeg;
  }
  Vec3 eulerDegrees() const;
};

inline Vec3 Quat::eulerDegrees() const {
  // Inverse of euler(): y * x * z order.
  float sinx = 2.0f * (w * x - y * z);
  // Rounding can push the sine slightly past 1, where asin would return NaN. As asin stays within
  // ±90 degrees, x = 100 comes back as 80 with y and z each half a turn away: the same rotation in
  // other angles.
  sinx = sinx > 1 ? 1 : (sinx < -1 ? -1 : sinx);
  float ex = std::asin(sinx);
  float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
  float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
  return {ex * kRadToDeg, ey * kRadToDeg, ez * kRadToDeg};
}

// Colour with channels in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

// Colour with 8-bit channels.
struct Color32 {
  // The default is transparent black, unlike Color, whose default is opaque white.
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;
  Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  static Color32 fromColor(Color c) {
    // Clamping keeps the cast within a byte, and adding 0.5 makes it round to nearest instead of
    // down: 0.5 gives 127.5 + 0.5 = 128.
    auto ch = [](float v) { return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
  }
};

// Blends two 8-bit colours in 0..1 space; the factor is clamped to [0, 1].
inline Color32 lerpColor(Color32 a, Color32 b, float t) {
  t = clamp01(t);
  Color ca = a.toColor(), cb = b.toColor();
  return Color32::fromColor(
      {lerp(ca.r, cb.r, t), lerp(ca.g, cb.g, t), lerp(ca.b, cb.b, t), lerp(ca.a, cb.a, t)});
}

}  // namespace engine
