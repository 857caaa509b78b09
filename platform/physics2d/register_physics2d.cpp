// Scene fields of the 2D physics components. Fields go through the components' setters,
// so a value read from a scene is applied like one set in code.
#include "platform/data/registry.h"
#include "platform/physics2d/physics2d.h"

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
  setterField<T, Vec2>(b, "offset", &T::setOffset);
  setterField<T, float>(b, "friction", &T::setFriction);
  setterField<T, float>(b, "bounciness", &T::setBounciness);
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
    setterField<Rigidbody2D, float>(b, "mass", &Rigidbody2D::setMass);
    setterField<Rigidbody2D, float>(b, "gravityScale", &Rigidbody2D::setGravityScale);
    setterField<Rigidbody2D, float>(b, "linearDrag", &Rigidbody2D::setLinearDrag);
    setterField<Rigidbody2D, float>(b, "angularDrag", &Rigidbody2D::setAngularDrag);
    setterField<Rigidbody2D, bool>(b, "fixedRotation", &Rigidbody2D::setFixedRotation);
    setterField<Rigidbody2D, float>(b, "inertia", &Rigidbody2D::setInertia);
    setterField<Rigidbody2D, Vec2>(b, "velocity", &Rigidbody2D::setVelocity);
    setterField<Rigidbody2D, float>(b, "angularVelocity", &Rigidbody2D::setAngularVelocity);
  }
  {
    auto b = registry.add<BoxCollider2D>("BoxCollider2D");
    colliderFields(b);
    setterField<BoxCollider2D, Vec2>(b, "size", &BoxCollider2D::setSize);
  }
  {
    auto b = registry.add<CircleCollider2D>("CircleCollider2D");
    colliderFields(b);
    setterField<CircleCollider2D, float>(b, "radius", &CircleCollider2D::setRadius);
  }
  {
    auto b = registry.add<PolygonCollider2D>("PolygonCollider2D");
    colliderFields(b);
    setterField<PolygonCollider2D, std::vector<Vec2>>(b, "points", &PolygonCollider2D::setPoints);
  }
  {
    auto b = registry.add<EdgeCollider2D>("EdgeCollider2D");
    colliderFields(b);
    setterField<EdgeCollider2D, std::vector<Vec2>>(b, "points", &EdgeCollider2D::setPoints);
  }
}

}  // namespace engine
