// Rigidbody: a 3D rigid body simulated by the world's Physics3D system (Bullet).
//
// Units: world units, seconds, kilograms; angular velocity in degrees per second about
// each world axis. Colliders on this object and on descendants (down to the next
// Rigidbody) shape the body; it may be added at run time to an object that already has
// a collider, which then stops being fixed in place.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Physics3D;
namespace physics3d_detail {
struct Host3D;
}

// Force: acts over the next physics step. Impulse: changes momentum at once.
enum class ForceMode { Force, Impulse };

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }  // kilograms, typical 1
  void setMass(float kg);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool g);
  // Kinematic bodies are moved only by code (transform or movePosition) and push others.
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool k);
  float drag() const { return drag_; }  // linear damping per second
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);

  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  Vec3 velocity() const;  // world units per second
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // degrees per second
  void setAngularVelocity(Vec3 degreesPerSecond);
  // Moves the body there during the next physics step.
  void movePosition(Vec3 p);
  // Forces and torques given before the body is in the simulation (in onCreate of a
  // spawned object, or while its object is inactive) are kept and applied in its first
  // step; a velocity set afterwards replaces what a kept impulse would have done.
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  bool isSleeping() const;
  void wakeUp();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics3D;
  void applySettings();

  float mass_ = 1;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  Vec3 pendingVelocity_{};
  Vec3 pendingAngularVelocity_{};
  // Pushes not yet handed to the simulation.
  struct KeptPushes {
    Vec3 force{}, impulse{}, torque{}, torqueImpulse{};
    bool any = false;
  };
  KeptPushes kept_;
  physics3d_detail::Host3D* host_ = nullptr;
  Physics3D* physics_ = nullptr;
};

}  // namespace engine
