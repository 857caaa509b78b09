// Rigidbody2D: a 2D rigid body simulated by the world's Physics2D system.
//
// Units: positions in world units, velocities in world units per second, angles in
// degrees (counter-clockwise on screen is positive), angular velocity in degrees per
// second, mass in kilograms, forces in kg·u/s², torques in kg·u²/s².
//
// Colliders on this object and on descendants (down to the next Rigidbody2D) shape the
// body. Code that moves the object's transform moves the body before the next physics
// step; after each step the body writes its pose back to the transform.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;

namespace engine {

class Physics2D;
namespace physics2d_detail {
struct Host;
}

enum class BodyType2D { Dynamic, Kinematic, Static };
// Force: acts over the next physics step only. Impulse: changes momentum at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  // --- settings (scene fields of the same names) ---
  BodyType2D bodyType() const { return bodyType_; }
  void setBodyType(BodyType2D t);
  // Kilograms; the colliders' shapes give only the distribution. Typical 1.
  float mass() const { return mass_; }
  void setMass(float kg);
  // Multiplies the world's gravity; 0 floats.
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float s);
  // Velocity damping per second (0 none; 1 loses about 63 % of the speed per second
  // once integrated).
  float linearDrag() const { return linearDrag_; }
  void setLinearDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool fixedRotation() const { return fixedRotation_; }
  void setFixedRotation(bool f);
  // Rotational inertia about the centre of mass in kg·u²; 0 computes it from the shapes.
  float inertia() const { return inertia_; }
  void setInertia(float kgUnitsSq);

  // --- state ---
  Vec2 position() const;
  // Teleports the body (and its object) at once.
  void setPosition(Vec2 worldPosition);
  float rotation() const;  // degrees, not wrapped
  void setRotation(float degrees);
  Vec2 velocity() const;  // world units per second
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise positive
  void setAngularVelocity(float degreesPerSecond);
  // The body's own axes in world space (unit vectors).
  Vec2 up() const;
  Vec2 right() const;
  // Centre of mass in world units.
  Vec2 worldCenterOfMass() const;
  bool isAwake() const;
  void wakeUp();

  // --- motion ---
  // Forces, impulses and torques given before the body is in a simulation (in onCreate
  // of a spawned object, or while its object is inactive) are kept and applied when it
  // joins, once its colliders have given it its shape. A velocity set afterwards replaces
  // what a kept impulse would have done, as it would on a body in the simulation.
  //
  // Moves the body to this world position during the next physics step (it sweeps there,
  // so contacts on the way are seen); the body's own velocity is kept for later steps.
  // The last call before a step wins.
  void movePosition(Vec2 worldPosition);
  void moveRotation(float degrees);
  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  // Positive turns counter-clockwise on screen.
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics2D;
  friend struct physics2d_detail::Host;
  Physics2D* physics() const;
  void applySettings();

  BodyType2D bodyType_ = BodyType2D::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  bool fixedRotation_ = false;
  float inertia_ = 0;
  // Kept while the body is not in a simulation, handed over when it is.
  Vec2 pendingVelocity_{};
  float pendingAngularVelocity_ = 0;
  // Pushes not yet handed to the simulation, world units. Pushes at a point keep their
  // sum and their moment about the world origin, which gives the torque about the centre
  // of mass once it is known: sum of (p - c) x F = moment - c x sum.
  struct PendingPushes {
    Vec2 force{}, impulse{};
    Vec2 forceAtPoints{}, impulseAtPoints{};
    float forceMoment = 0, impulseMoment = 0;
    float torque = 0, angularImpulse = 0;
    bool any = false;
  };
  PendingPushes pushes_;
  void keepPush(Vec2 force, const Vec2* worldPoint, ForceMode2D mode);
  physics2d_detail::Host* host_ = nullptr;
  // The host's body, kept here too: reading or setting the state (every frame, for every
  // body a game steers) then touches the body alone, not its host record.
  b2Body* body_ = nullptr;
  Physics2D* physics_ = nullptr;
};

}  // namespace engine
