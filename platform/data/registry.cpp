/*
 * Turns JSON values into typed component fields, and resolves and calls the handlers that bindings
 * name. The readers check a value before they assign `out`, so one that is refused leaves `out` as
 * it was. Paths and names of objects, templates and assets go through the FieldContext. A handler
 * binding is resolved while the scene is read; `invoke` then only has to find the live component
 * again.
 */
#include "platform/data/registry.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "platform/data/json_value.h"

namespace engine {

namespace detail {

// Default stream formatting keeps six significant digits, so a float 0.1 widened to double shows
// as 0.1, and 1234567 as 1.23457e+06.
std::string numberText(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Must not return: callers go on to use the value as if their check had held.
void typeError(const char* expected, const Json& got) {
  throw DataError(std::string("expected ") + expected + ", got " + shortJson(got));
}

float readFloat(const Json& j) {
  if (!j.is_number()) typeError("a number", j);
  // Beyond float range a value would turn infinite and poison physics and layout.
  double d = j.get<double>();
  // Tested as a double, since casting one out of range to float is undefined: 1e39 is finite here
  // yet above the float maximum of about 3.4e38.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    typeError("a number within the float range", j);
  return static_cast<float>(d);
}

int readInt(const Json& j) {
  // A number written with a decimal point is refused even when whole: 3.0 is stored as a
  // floating-point value.
  if (!j.is_number_integer()) typeError("an integer", j);
  // Each storage kind is compared in its own type. Read as signed, 18446744073709551615 would
  // become -1 and pass.
  if (j.is_number_unsigned() ? j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                             : j.get<std::int64_t>() < INT_MIN || j.get<std::int64_t>() > INT_MAX)
    typeError("an integer within the int range", j);
  return j.get<int>();
}

namespace {
bool parseHex(const std::string& s, std::uint8_t out[4]) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  out[3] = 255;
  // Seven characters give i = 0, 2, 4 and leave alpha at 255; nine add i = 6. "#FF8000" becomes
  // 255, 128, 0, 255.
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    // Two hex digits exactly: strtol alone would take a sign or a blank ("#-1-1-1").
    if (!std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(s[i + 2])))
      return false;
    char buf[3] = {s[i + 1], s[i + 2], 0};
    out[i / 2] = static_cast<std::uint8_t>(std::strtol(buf, nullptr, 16));
  }
  return true;
}
}  // namespace

}  // namespace detail

void FieldCodec<Vec2>::read(const Json& j, Vec2& out, FieldContext&) {
  if (!j.is_array() || j.size() != 2) detail::typeError("[x, y]", j);
  out = {detail::readFloat(j[0]), detail::readFloat(j[1])};
}

void FieldCodec<Vec3>::read(const Json& j, Vec3& out, FieldContext&) {
  // Two entries are accepted for flat scenes: [1, 2] reads as (1, 2, 0).
  if (!j.is_array() || (j.size() != 3 && j.size() != 2)) detail::typeError("[x, y, z]", j);
  out = {detail::readFloat(j[0]), detail::readFloat(j[1]), j.size() == 3 ? detail::readFloat(j[2]) : 0.0f};
}

void FieldCodec<Quat>::read(const Json& j, Quat& out, FieldContext&) {
  if (j.is_number()) {
    out = Quat::zRotation(detail::readFloat(j));
    return;
  }
  if (!j.is_array() || j.size() != 3) detail::typeError("[x, y, z] in degrees or a number", j);
  out = Quat::euler({detail::readFloat(j[0]), detail::readFloat(j[1]), detail::readFloat(j[2])});
}

void FieldCodec<Color>::read(const Json& j, Color& out, FieldContext&) {
  if (j.is_string()) {
    std::uint8_t c[4];
    if (!detail::parseHex(j.get<std::string>(), c)) detail::typeError("\"#RRGGBB\" or \"#RRGGBBAA\"", j);
    out = Color32{c[0], c[1], c[2], c[3]}.toColor();
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) detail::typeError("[r, g, b, a] in 0..1", j);
  // Alpha starts at 1, so three entries give an opaque colour.
  float c[4] = {0, 0, 0, 1.0f};
  for (std::size_t i = 0; i < j.size(); ++i) {
    c[i] = detail::readFloat(j[i]);
    if (!(c[i] >= 0.0f && c[i] <= 1.0f)) detail::typeError("[r, g, b, a] in 0..1", j);
  }
  out = {c[0], c[1], c[2], c[3]};
}

void FieldCodec<Color32>::read(const Json& j, Color32& out, FieldContext&) {
  if (j.is_string()) {
    std::uint8_t c[4];
    if (!detail::parseHex(j.get<std::string>(), c)) detail::typeError("\"#RRGGBB\" or \"#RRGGBBAA\"", j);
    out = {c[0], c[1], c[2], c[3]};
    return;
  }
  if (!j.is_array() || j.size() != 4) detail::typeError("[r, g, b, a] in 0..255", j);
  std::uint8_t c[4];
  for (int i = 0; i < 4; ++i) {
    // Checked before the cast to a byte, which would wrap 256 to 0. Fractions fail too, even 1.0.
    bool inRange = j[i].is_number_unsigned()
                       ? j[i].get<std::uint64_t>() <= 255
                       : j[i].is_number_integer() && j[i].get<std::int64_t>() >= 0 &&
                             j[i].get<std::int64_t>() <= 255;
    if (!inRange) detail::typeError("[r, g, b, a] in 0..255", j);
    c[i] = static_cast<std::uint8_t>(j[i].get<int>());
  }
  out = {c[0], c[1], c[2], c[3]};
}

void FieldCodec<ObjectRef>::read(const Json& j, ObjectRef& out, FieldContext& ctx) {
  if (j.is_null()) {
    out = ObjectRef();
    return;
  }
  if (!j.is_string()) detail::typeError("a path to an object", j);
  out = ObjectRef(ctx.object(j.get<std::string>()));
}

void FieldCodec<TemplateRef>::read(const Json& j, TemplateRef& out, FieldContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  if (!j.is_string()) detail::typeError("a template name", j);
  out = ctx.templ(j.get<std::string>());
}

void FieldCodec<AssetPath>::read(const Json& j, AssetPath& out, FieldContext& ctx) {
  if (j.is_null()) {
    out = {};
    return;
  }
  if (!j.is_string()) detail::typeError("a path inside the asset folder", j);
  out = ctx.asset(j.get<std::string>());
}

void FieldCodec<HandlerBinding>::read(const Json& j, HandlerBinding& out, FieldContext& ctx) {
  if (j.is_null()) {
    out = HandlerBinding{};
    return;
  }
  if (!j.is_object()) detail::typeError("{\"target\", \"component\", \"handler\"}", j);
  // Without this check a misspelt "argument", the one optional key, would pass unnoticed and the
  // handler would get an empty string.
  for (auto& [k, v] : j.items())
    if (k != "target" && k != "component" && k != "handler" && k != "argument")
      throw DataError("unknown key \"" + k + "\" in a handler binding");
  auto str = [&](const char* key, bool required) -> std::string {
    if (!j.contains(key)) {
      if (required) throw DataError(std::string("handler binding lacks \"") + key + "\"");
      return {};
    }
    if (!j[key].is_string()) throw DataError(std::string("handler binding \"") + key + "\" must be a string");
    return j[key].get<std::string>();
  };
  // Filled apart from `out` and moved there last, so a fault at any step leaves no half-made
  // binding.
  HandlerBinding b;
  GameObject* target = ctx.object(str("target", true));
  b.componentClass = str("component", true);
  b.handler = str("handler", true);
  b.argument = str("argument", false);
  const ComponentClass* cls = ctx.registry().find(b.componentClass);
  if (!cls) throw DataError("unknown component class \"" + b.componentClass + "\" in a handler binding");
  auto h = cls->handlers.find(b.handler);
  if (h == cls->handlers.end())
    throw DataError("component class \"" + b.componentClass + "\" has no handler \"" + b.handler + "\"");
  // `target` is dereferenced unchecked, relying on `ctx.object` to throw rather than return null.
  if (!ctx.registry().componentOf(*target, b.componentClass))
    throw DataError("object \"" + target->path() + "\" has no component \"" + b.componentClass + "\"");
  // Tells the context which scene the argument names, so that validation can check it against the
  // build.
  for (auto& name : cls->sceneHandlers)
    if (name == b.handler) ctx.loadsScene(b.argument);
  b.target = ObjectRef(target);
  b.componentType = cls->type;
  b.call = h->second;
  out = std::move(b);
}

bool HandlerBinding::invoke() const {
  GameObject* o = target.get();
  // Covers both a binding left null in the scene and an object destroyed since.
  if (!o || !call) return false;
  // Looked up at call time, so a handler never runs on a component that is gone.
  for (auto& c : o->components())
    if (Component* component = c.get();
        component && std::type_index(typeid(*component)) == componentType) {
      // The first component of the exact class takes the call; a second one on the same object is
      // not reached.
      call(*c, argument);
      return true;
    }
  return false;
}

// Matches the exact dynamic type, as `invoke` does, so a component of a class derived from the
// named one does not count. An unknown class name gives null, the same as a component that is
// absent.
Component* ComponentRegistry::componentOf(const GameObject& o, std::string_view className) const {
  const ComponentClass* cls = find(className);
  if (!cls) return nullptr;
  for (auto& c : o.components())
    if (Component* component = c.get(); std::type_index(typeid(*component)) == cls->type)
      return component;
  return nullptr;
}

}  // namespace engine
