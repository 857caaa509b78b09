// Scene fields of the 2D physics components. Fields go through the components' setters,
// so a value read from a scene is applied like one set in code.
#include "platform/data/registry.h"
#include "platform/physics2d/physics2d.h"

namespace engine {

namespace {

// A layer of the build's table by name.
int layerOf(const Json& j, FieldContext& ctx) {
  // Returns the name's index in the build's table, which callers use as a bit position. A
  // non-string or an unknown name throws; the latter error lists the known names, joined by
  // commas, so a misspelling is easy to spot.
  if (!j.is_string()) throw DataError("expected a layer name");
  const LayerNames& names = ctx.layerNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == j.get<std::string>()) return static_cast<int>(i);
  std::string known;
  for (auto& n : names) known += (known.empty() ? "" : ", ") + n;
  throw DataError("layer \"" + j.get<std::string>() + "\" is not in the build's layers (" + known + ")");
}

// Registers what the four collider types share. T is the concrete type, so the setters and readers
// bind to it directly; each caller then adds its own shape field.
template <class T>
void colliderFields(ClassBuilder<T>& b) {
  b.setter("isTrigger", &T::setIsTrigger, &T::isTrigger);
  b.setter("offset", &T::setOffset, &T::offset);
  b.setter("friction", &T::setFriction, &T::friction, ranges::kFriction);
  b.setter("bounciness", &T::setBounciness, &T::bounciness, ranges::kBounciness);
  using Reader = std::function<void(T&, const Json&, FieldContext&)>;
  // Layer names need the build's table from the context, which a plain setter does not receive,
  // hence the custom readers for this field and the next.
  b.field("layer", Reader([](T& c, const Json& j, FieldContext& ctx) { c.setLayer(layerOf(j, ctx)); }));
  b.field("meets", Reader([](T& c, const Json& j, FieldContext& ctx) {
    if (!j.is_array()) throw DataError("expected an array of layer names");
    // Names at indices 1 and 3 give binary 1010, which is 10. Repeated names change nothing, and
    // an empty array gives 0, a collider that meets no layer. An unknown name throws before
    // setMeets, leaving the old mask in place.
    std::uint16_t mask = 0;
    for (const Json& n : j) mask |= static_cast<std::uint16_t>(1u << layerOf(n, ctx));
    c.setMeets(mask);
  }));
  // The two fields above have a reader but no getter, so copying an object has to carry their
  // values explicitly.
  b.copies([](const T& from, T& to, const CopyContext&) {
    to.setLayer(from.layer());
    to.setMeets(from.meets());
  });
}

}  // namespace

void registerPhysics2DComponents(ComponentRegistry& registry) {
  {
    auto b = registry.add<Rigidbody2D>("Rigidbody2D");
    b.field("bodyType",
            std::function<void(Rigidbody2D&, const Json&, FieldContext&)>(
                [](Rigidbody2D& rb, const Json& j, FieldContext&) {
                  // Matching is exact, including case: "dynamic" is refused.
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
                  // Reached by both a non-string value and a string that matched no name, so
                  // neither leaves the body type silently unchanged.
                  throw DataError("expected one of the names Dynamic, Kinematic, Static");
                }));
    // As with the layers, a reader alone gives nothing to copy from, so the type is passed on
    // here.
    b.copies([](const Rigidbody2D& from, Rigidbody2D& to, const CopyContext&) {
      to.setBodyType(from.bodyType());
    });
    b.setter("mass", &Rigidbody2D::setMass, &Rigidbody2D::mass, ranges::kMass);
    b.setter("gravityScale", &Rigidbody2D::setGravityScale, &Rigidbody2D::gravityScale, ranges::kGravityScale);
    b.setter("linearDrag", &Rigidbody2D::setLinearDrag, &Rigidbody2D::linearDrag, ranges::kDrag);
    b.setter("angularDrag", &Rigidbody2D::setAngularDrag, &Rigidbody2D::angularDrag, ranges::kDrag);
    b.setter("fixedRotation", &Rigidbody2D::setFixedRotation, &Rigidbody2D::fixedRotation);
    b.setter("inertia", &Rigidbody2D::setInertia, &Rigidbody2D::inertia, ranges::kInertia);
    // On a component without a body, both velocity setters store the value in the component
    // instead of losing it.
    b.setter("velocity", &Rigidbody2D::setVelocity, &Rigidbody2D::velocity);
    b.setter("angularVelocity", &Rigidbody2D::setAngularVelocity, &Rigidbody2D::angularVelocity);
  }
  {
    auto b = registry.add<BoxCollider2D>("BoxCollider2D");
    colliderFields(b);
    b.setter("size", &BoxCollider2D::setSize, &BoxCollider2D::size, ranges::kWorldSize);
  }
  {
    auto b = registry.add<CircleCollider2D>("CircleCollider2D");
    colliderFields(b);
    b.setter("radius", &CircleCollider2D::setRadius, &CircleCollider2D::radius, ranges::kWorldSize);
  }
  {
    auto b = registry.add<PolygonCollider2D>("PolygonCollider2D");
    colliderFields(b);
    // The points are a closed outline of either winding. The shape builder cuts it into convex
    // pieces, so it may be concave; a degenerate one produces no fixtures.
    b.setter("points", &PolygonCollider2D::setPoints, &PolygonCollider2D::points);
  }
  {
    auto b = registry.add<EdgeCollider2D>("EdgeCollider2D");
    colliderFields(b);
    // Here the points form an open line, with no edge from last to first. Fewer than two distinct
    // points build nothing.
    b.setter("points", &EdgeCollider2D::setPoints, &EdgeCollider2D::points);
  }
}

}  // namespace engine
