// 2D colliders. A collider shapes the body of the nearest Rigidbody2D at or above its
// object; without one, it is fixed in place by a static body of its own that follows
// the object's transform.
//
// Sizes, offsets, radii and points are in the object's local units as configured and
// read back unscaled; the simulated shape follows the object's world scale (a circle
// takes the larger of the x and y scales). A trigger collider reports trigger contacts
// and never pushes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Physics2D;
class Rigidbody2D;
namespace physics2d_detail {
struct ColliderState;
}

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool t);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 o);
  // Coulomb friction (typical 0.4) and restitution (0 no bounce, 1 full bounce).
  float friction() const { return friction_; }
  void setFriction(float f);
  float bounciness() const { return bounciness_; }
  void setBounciness(float b);
  // Collision layer: an index into the build's layer table (0..15; 0 is "Default"). Two
  // colliders meet (collide, or report as triggers) only when each one's `meets` holds
  // the other's layer. Default: layer 0, meeting every layer.
  int layer() const { return layer_; }
  void setLayer(int index);
  // Bit i set: meets layer i.
  std::uint16_t meets() const { return meets_; }
  void setMeets(std::uint16_t layers);

  // The body this collider shapes, or null when it is fixed by a static body of its own.
  Rigidbody2D* attachedRigidbody() const;
  // True when the world point lies inside the simulated shape (edges contain no points).
  bool overlapPoint(Vec2 worldPoint) const;

  void onEnable() override;
  void onDisable() override;

 protected:
  // Shape settings changed: rebuild before the next step or query.
  void shapeChanged();

 private:
  friend class Physics2D;
  Physics2D* physics() const;

  bool isTrigger_ = false;
  Vec2 offset_{};
  float friction_ = 0.4f;
  float bounciness_ = 0;
  int layer_ = 0;
  std::uint16_t meets_ = 0xFFFF;
  void applyFilter();
  physics2d_detail::ColliderState* state_ = nullptr;
  Physics2D* physics_ = nullptr;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }  // world units before scaling
  void setSize(Vec2 s);

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);

 private:
  float radius_ = 0.5f;
};

// A simple polygon in local units, either winding. Concave outlines and outlines of more
// than eight points are split into convex pieces.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> p);

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open line of segments (terrain). Solid from both sides; bodies slide smoothly over
// the joints between segments.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> p);

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
