// Scene fields of the 3D physics components, applied through their setters.
#include "platform/data/registry.h"
#include "platform/physics3d/physics3d.h"

namespace engine {

namespace {

template <class T>
void colliderFields(ClassBuilder<T>& b) {
  b.setter("isTrigger", &T::setIsTrigger);
  b.setter("center", &T::setCenter);
  b.setter("friction", &T::setFriction);
  b.setter("bounciness", &T::setBounciness);
}

}  // namespace

void registerPhysics3DComponents(ComponentRegistry& registry) {
  {
    auto b = registry.add<Rigidbody>("Rigidbody");
    b.setter("mass", &Rigidbody::setMass);
    b.setter("useGravity", &Rigidbody::setUseGravity);
    b.setter("isKinematic", &Rigidbody::setIsKinematic);
    b.setter("drag", &Rigidbody::setDrag);
    b.setter("angularDrag", &Rigidbody::setAngularDrag);
  }
  {
    auto b = registry.add<BoxCollider>("BoxCollider");
    colliderFields(b);
    b.setter("size", &BoxCollider::setSize);
  }
  {
    auto b = registry.add<SphereCollider>("SphereCollider");
    colliderFields(b);
    b.setter("radius", &SphereCollider::setRadius);
  }
}

}  // namespace engine
