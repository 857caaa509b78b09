// Scene fields of the 2D physics components. Fields go through the components' setters,
// so a value read from a scene is applied like one set in code.
#include "platform/data/registry.h"
#include "platform/physics2d/physics2d.h"

namespace engine {

namespace {

template <class T>
void colliderFields(ClassBuilder<T>& b) {
  b.setter("isTrigger", &T::setIsTrigger);
  b.setter("offset", &T::setOffset);
  b.setter("friction", &T::setFriction);
  b.setter("bounciness", &T::setBounciness);
}

}  // namespace

void registerPhysics2DComponents(ComponentRegistry& registry) {
  {
    auto b = registry.add<Rigidbody2D>("Rigidbody2D");
    b.field("bodyType",
            std::function<void(Rigidbody2D&, const Json&, FieldContext&)>(
                [](Rigidbody2D& rb, const Json& j, FieldContext&) {
                  static const std::pair<const char*, BodyType2D> kNames[] = {
                      {"Dynamic", BodyType2D::Dynamic},
                      {"Kinematic", BodyType2D::Kinematic},
                      {"Static", BodyType2D::Static}};
                  if (j.is_string())
                    for (auto& [n, t] : kNames)
                      if (j.get<std::string>() == n) {
                        rb.setBodyType(t);
                        return;
                      }
                  throw DataError("expected one of the names Dynamic, Kinematic, Static");
                }));
    b.setter("mass", &Rigidbody2D::setMass);
    b.setter("gravityScale", &Rigidbody2D::setGravityScale);
    b.setter("linearDrag", &Rigidbody2D::setLinearDrag);
    b.setter("angularDrag", &Rigidbody2D::setAngularDrag);
    b.setter("fixedRotation", &Rigidbody2D::setFixedRotation);
    b.setter("inertia", &Rigidbody2D::setInertia);
    b.setter("velocity", &Rigidbody2D::setVelocity);
    b.setter("angularVelocity", &Rigidbody2D::setAngularVelocity);
  }
  {
    auto b = registry.add<BoxCollider2D>("BoxCollider2D");
    colliderFields(b);
    b.setter("size", &BoxCollider2D::setSize);
  }
  {
    auto b = registry.add<CircleCollider2D>("CircleCollider2D");
    colliderFields(b);
    b.setter("radius", &CircleCollider2D::setRadius);
  }
  {
    auto b = registry.add<PolygonCollider2D>("PolygonCollider2D");
    colliderFields(b);
    b.setter("points", &PolygonCollider2D::setPoints);
  }
  {
    auto b = registry.add<EdgeCollider2D>("EdgeCollider2D");
    colliderFields(b);
    b.setter("points", &EdgeCollider2D::setPoints);
  }
}

}  // namespace engine
