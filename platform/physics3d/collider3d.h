// 3D colliders. A collider shapes the body of the nearest Rigidbody at or above its
// object; without one it is fixed in place (static) and follows its object's transform.
// Sizes and centres are local units, read back as configured; the simulated shape
// follows the object's world scale (a sphere takes the largest scale). Triggers report
// onTriggerEnter and never push.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Physics3D;
class Rigidbody;
namespace physics3d_detail {
struct Collider3DState;
}

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool t);
  Vec3 center() const { return center_; }
  void setCenter(Vec3 c);
  float friction() const { return friction_; }
  void setFriction(float f);
  float bounciness() const { return bounciness_; }
  void setBounciness(float b);
  Rigidbody* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  void shapeChanged();

 private:
  friend class Physics3D;
  bool isTrigger_ = false;
  Vec3 center_{};
  float friction_ = 0.6f;
  float bounciness_ = 0;
  physics3d_detail::Collider3DState* state_ = nullptr;
  Physics3D* physics_ = nullptr;
};

// A box; the default unit cube matches a unit-cube mesh.
class BoxCollider : public Collider {
 public:
  Vec3 size() const { return size_; }
  void setSize(Vec3 s);

 private:
  Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
