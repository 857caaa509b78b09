// Scene fields of the 3D physics components, applied through their setters.
#include "platform/data/registry.h"
#include "platform/physics3d/physics3d.h"

namespace engine {

namespace {

// T must have a setter and getter under each of these names. A field added here reaches both
// collider types registered below.
template <class T>
void colliderFields(ClassBuilder<T>& b) {
  b.setter("isTrigger", &T::setIsTrigger, &T::isTrigger);
  b.setter("center", &T::setCenter, &T::center);
  b.setter("friction", &T::setFriction, &T::friction, ranges::kFriction);
  b.setter("bounciness", &T::setBounciness, &T::bounciness, ranges::kBounciness);
}

}  // namespace

// Each block ends its builder before the next class is added. The quoted field names are given
// separately from the member pointers, so renaming a method leaves them unchanged.
void registerPhysics3DComponents(ComponentRegistry& registry) {
  {
    auto b = registry.add<Rigidbody>("Rigidbody");
    b.setter("mass", &Rigidbody::setMass, &Rigidbody::mass, ranges::kMass);
    b.setter("useGravity", &Rigidbody::setUseGravity, &Rigidbody::useGravity);
    b.setter("isKinematic", &Rigidbody::setIsKinematic, &Rigidbody::isKinematic);
    b.setter("drag", &Rigidbody::setDrag, &Rigidbody::drag, ranges::kDrag);
    // Shares its range with drag, so a change to kDrag affects both fields.
    b.setter("angularDrag", &Rigidbody::setAngularDrag, &Rigidbody::angularDrag, ranges::kDrag);
  }
  {
    auto b = registry.add<BoxCollider>("BoxCollider");
    colliderFields(b);
    b.setter("size", &BoxCollider::setSize, &BoxCollider::size, ranges::kWorldSize);
  }
  {
    auto b = registry.add<SphereCollider>("SphereCollider");
    colliderFields(b);
    // Same range as the box's size, though a radius is half a width: 1 means 2 across.
    b.setter("radius", &SphereCollider::setRadius, &SphereCollider::radius, ranges::kWorldSize);
  }
}

}  // namespace engine
