// Scene fields of the 3D physics components, applied through their setters.
#include "platform/data/registry.h"
#include "platform/physics3d/physics3d.h"

namespace engine {

namespace {

template <class T, class V>
void setterField(ClassBuilder<T>& b, const char* name, void (T::*setter)(V)) {
  using Value = std::decay_t<V>;
  b.field(name, std::function<void(T&, const Json&, FieldContext&)>(
                    [setter](T& c, const Json& j, FieldContext& ctx) {
                      Value v{};
                      FieldCodec<Value>::read(j, v, ctx);
                      (c.*setter)(std::move(v));
                    }));
}

template <class T>
void colliderFields(ClassBuilder<T>& b) {
  setterField<T, bool>(b, "isTrigger", &T::setIsTrigger);
  setterField<T, Vec3>(b, "center", &T::setCenter);
  setterField<T, float>(b, "friction", &T::setFriction);
  setterField<T, float>(b, "bounciness", &T::setBounciness);
}

}  // namespace

void registerPhysics3DComponents(ComponentRegistry& registry) {
  {
    auto b = registry.add<Rigidbody>("Rigidbody");
    setterField<Rigidbody, float>(b, "mass", &Rigidbody::setMass);
    setterField<Rigidbody, bool>(b, "useGravity", &Rigidbody::setUseGravity);
    setterField<Rigidbody, bool>(b, "isKinematic", &Rigidbody::setIsKinematic);
    setterField<Rigidbody, float>(b, "drag", &Rigidbody::setDrag);
    setterField<Rigidbody, float>(b, "angularDrag", &Rigidbody::setAngularDrag);
  }
  {
    auto b = registry.add<BoxCollider>("BoxCollider");
    colliderFields(b);
    setterField<BoxCollider, Vec3>(b, "size", &BoxCollider::setSize);
  }
  {
    auto b = registry.add<SphereCollider>("SphereCollider");
    colliderFields(b);
    setterField<SphereCollider, float>(b, "radius", &SphereCollider::setRadius);
  }
}

}  // namespace engine
