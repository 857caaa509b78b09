// Component registry: every component class a scene file may name, with its
// scene-settable fields (name -> member, typed) and its button handlers
// (name -> member function).
//
//   registry.add<PinManager>("PinManager")
//       .field("Count", &PinManager::Count)
//       .field("GameOverUI", &PinManager::GameOverUI)   // ObjectRef: a path in the scene
//       .handler("Restart", &PinManager::Restart)
//       .needsObject("AdsManager", "PinAdsManager")     // checked by validation
//       .loadsScene("Dartwheel")                        // the build must list it
//       .testsTag("Pin");                               // some object must carry it
//   registry.add<PlateSpawner>("PlateSpawner")
//       .field("WaitTime", &PlateSpawner::WaitTime, mustBePositive)
//       .field("Enemy", &Spawner::Enemy, mustNotBeEmpty);
//   registry.add<UIManager>("UIManager")
//       .field("totalLevels", &UIManager::totalLevels, CountsBuildScenes{.from = 1, .atLeast = 2});
//
// A field's C++ type decides how its JSON value is read (FieldCodec below); a new
// type is supported by specialising FieldCodec.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/data/asset_source.h"
#include "platform/data/field_range.h"
#include "platform/core/build_profile.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"

namespace engine {

using Json = nlohmann::json;

namespace detail {
// A number as a message shows it: 0, 1.5, -2, nan.
std::string numberText(double v);
}  // namespace detail

// A fault in scene data; the loader adds file, object, component and field.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};


class ComponentRegistry;

// What a field reader may ask of the scene being read.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // The object at a path in the scene ("Canvas/Panel/Button"); throws DataError if none.
  virtual GameObject* object(std::string_view path) = 0;
  // A template of the scene file by name; throws DataError if none.
  virtual TemplateRef templ(std::string_view name) = 0;
  // A path inside the asset folder; throws DataError if it is missing or leaves the folder.
  virtual AssetPath asset(std::string_view relative) = 0;
  // The assets the scene is read from, for a component that names files only as it runs
  // (a picture per game found at run time); null when there are none.
  virtual std::shared_ptr<const AssetSource> assets() const { return nullptr; }
  virtual const ComponentRegistry& registry() const = 0;
  virtual World& world() = 0;
  // A scene name that the field's value loads; checked against the build by validation.
  virtual void loadsScene(std::string_view) {}
  // A tag that the field's value tells objects apart by; validation reports a build in
  // which no object carries it.
  virtual void testsTag(std::string_view) {}
  // The build's 2D collision layers, by index ("Default" first).
  virtual const LayerNames& layerNames() const {
    static const LayerNames kDefault{"Default"};
    return kDefault;
  }
};

template <class T, class Enable = void>
struct FieldCodec;

// Rules a field's value must keep, checked on every component a scene file builds
// (a value left at its default in code included), so the fault is named before the
// scene runs.
struct MustBePositive {};  // intervals and waits: zero or less would repeat every frame
struct MustNotBeEmpty {};  // lists picked from, such as templates spawned at random; names, keys
inline constexpr MustBePositive mustBePositive{};
inline constexpr MustNotBeEmpty mustNotBeEmpty{};  // specialise: static void read(const Json&, T& out, FieldContext&)
// Lists whose use needs several entries (a draw that must differ from the last one).
struct MustHoldAtLeast {
  std::size_t count;
};
// A number that counts the build's scenes from build index `from` to the last (the
// levels of a build whose first scenes are menus). Every scene load refuses a value below
// `atLeast`; validation also reports one that differs from what the build holds.
struct CountsBuildScenes {
  int from = 1;
  int atLeast = 1;
};

// A button or slider binding: a handler of a component on an object, by name.
struct HandlerBinding {
  ObjectRef target;
  std::string componentClass;
  std::string handler;
  std::string argument;  // passed to handlers that take a string
  std::type_index componentType = typeid(void);
  std::function<void(Component&, const std::string&)> call;

  bool bound() const { return static_cast<bool>(call); }
  // Runs the handler if its object and component still exist; false otherwise.
  bool invoke() const;
  std::string describe() const { return target ? target->path() + ":" + componentClass + "." + handler : handler; }
};

// What a field copier may ask while a live object is copied (a template that names a
// scene object): references into the copied tree are turned into references to the
// copy's own parts; references outside it are kept.
class CopyContext {
 public:
  virtual ~CopyContext() = default;
  // The copy of an object of the copied tree; any other object (or null) as it is.
  virtual GameObject* object(GameObject* original) const = 0;
  // The copy of a component of the copied tree; any other component as it is.
  virtual Component* component(Component* original) const = 0;
  // A template naming an object of the copied tree names the copy's part instead.
  virtual TemplateRef templ(const TemplateRef& original) const = 0;
};

template <class T, class Enable = void>
struct FieldCopy {  // specialise for values that hold references
  static void copy(const T& from, T& to, const CopyContext&) { to = from; }
};
template <>
struct FieldCopy<ObjectRef> {
  static void copy(const ObjectRef& from, ObjectRef& to, const CopyContext& ctx) {
    to = ObjectRef(ctx.object(from.get()));
  }
};
template <>
struct FieldCopy<TemplateRef> {
  static void copy(const TemplateRef& from, TemplateRef& to, const CopyContext& ctx) { to = ctx.templ(from); }
};
template <>
struct FieldCopy<HandlerBinding> {
  static void copy(const HandlerBinding& from, HandlerBinding& to, const CopyContext& ctx) {
    to = from;
    to.target = ObjectRef(ctx.object(from.target.get()));
  }
};
template <class T>
struct FieldCopy<ComponentRef<T>> {
  static void copy(const ComponentRef<T>& from, ComponentRef<T>& to, const CopyContext& ctx) {
    to = ComponentRef<T>(dynamic_cast<T*>(ctx.component(from.get())));
  }
};
template <class T>
struct FieldCopy<std::vector<T>> {
  static void copy(const std::vector<T>& from, std::vector<T>& to, const CopyContext& ctx) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldCopy<T>::copy(from[i], to[i], ctx);
  }
};
template <class T, std::size_t N>
struct FieldCopy<std::array<T, N>> {
  static void copy(const std::array<T, N>& from, std::array<T, N>& to, const CopyContext& ctx) {
    for (std::size_t i = 0; i < N; ++i) FieldCopy<T>::copy(from[i], to[i], ctx);
  }
};

// Description of one registered class.
struct ComponentClass {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> make;
  using FieldReader = std::function<void(Component&, const Json&, FieldContext&)>;
  std::vector<std::pair<std::string, FieldReader>> fields;  // declared order
  std::map<std::string, std::function<void(Component&, const std::string&)>, std::less<>> handlers;
  struct Needed {
    std::string objectName;
    std::string componentClass;  // empty: any object of that name
  };
  std::vector<Needed> neededObjects;  // looked up by name at run time
  bool uniqueInScene = false;         // looked up as the scene's only component of its class
  std::vector<std::string> loadedScenes;  // loaded by name: the build must list each
  std::vector<std::string> testedTags;    // compared with: some object of the build must carry each
  std::vector<std::string> sceneHandlers;  // handlers that load the scene their argument names
  struct FieldRule {
    std::string field;
    std::function<std::string(const Component&)> fault;  // empty when the value keeps the rule
  };
  std::vector<FieldRule> fieldRules;
  struct SceneCount {
    std::string field;
    CountsBuildScenes rule;
    std::function<long long(const Component&)> value;
  };
  std::vector<SceneCount> sceneCounts;  // checked against the build by validation
  // Copy the scene settings of one component onto a fresh one of the same class, as they
  // are now (a template that names a scene object). Member fields and setters given a
  // getter copy themselves; fields read by custom code copy through `copies`.
  using FieldCopier = std::function<void(const Component& from, Component& to, const CopyContext&)>;
  std::vector<FieldCopier> copiers;

  const FieldReader* field(std::string_view n) const {
    for (auto& [k, r] : fields)
      if (k == n) return &r;
    return nullptr;
  }
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ComponentClass& c) : c_(c) {}

  template <class F>
  ClassBuilder& field(std::string name, F T::*member) {
    c_.fields.emplace_back(std::move(name), [member](Component& comp, const Json& j, FieldContext& ctx) {
      FieldCodec<F>::read(j, static_cast<T&>(comp).*member, ctx);
    });
    c_.copiers.push_back([member](const Component& from, Component& to, const CopyContext& ctx) {
      FieldCopy<F>::copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, ctx);
    });
    return *this;
  }
  template <class F>
  ClassBuilder& field(std::string name, F T::*member, MustBePositive) {
    static_assert(std::is_arithmetic_v<F>, "only a number can be positive");
    c_.fieldRules.push_back({name, [member](const Component& comp) -> std::string {
                               F v = static_cast<const T&>(comp).*member;
                               return v > 0 ? std::string() : "must be positive, got " + detail::numberText(v);
                             }});
    return field(std::move(name), member);
  }
  // A number or vector within a span (platform/data/field_range.h).
  template <class F>
  ClassBuilder& field(std::string name, F T::*member, InRange rule) {
    c_.fieldRules.push_back({name, [member, rule](const Component& comp) {
                               return detail::rangeFaultOf(static_cast<const T&>(comp).*member, rule);
                             }});
    return field(std::move(name), member);
  }
  template <class F>
  ClassBuilder& field(std::string name, std::vector<F> T::*member, MustNotBeEmpty) {
    c_.fieldRules.push_back({name, [member](const Component& comp) -> std::string {
                               return (static_cast<const T&>(comp).*member).empty() ? "must not be empty"
                                                                                   : std::string();
                             }});
    return field(std::move(name), member);
  }
  // Names and keys: an empty one can name nothing.
  ClassBuilder& field(std::string name, std::string T::*member, MustNotBeEmpty) {
    c_.fieldRules.push_back({name, [member](const Component& comp) -> std::string {
                               return (static_cast<const T&>(comp).*member).empty() ? "must not be empty"
                                                                                   : std::string();
                             }});
    return field(std::move(name), member);
  }
  template <class F>
  ClassBuilder& field(std::string name, std::vector<F> T::*member, MustHoldAtLeast rule) {
    c_.fieldRules.push_back({name, [member, rule](const Component& comp) -> std::string {
                               std::size_t n = (static_cast<const T&>(comp).*member).size();
                               return n >= rule.count ? std::string()
                                                      : "must hold at least " + std::to_string(rule.count) +
                                                            " entries, got " + std::to_string(n);
                             }});
    return field(std::move(name), member);
  }
  template <class F>
  ClassBuilder& field(std::string name, F T::*member, CountsBuildScenes rule) {
    static_assert(std::is_integral_v<F>, "a count of scenes is a whole number");
    auto value = [member](const Component& comp) -> long long { return static_cast<const T&>(comp).*member; };
    c_.fieldRules.push_back({name, [value, rule](const Component& comp) -> std::string {
                               long long v = value(comp);
                               return v >= rule.atLeast ? std::string()
                                                        : "must be at least " + std::to_string(rule.atLeast) +
                                                              ", got " + std::to_string(v);
                             }});
    c_.sceneCounts.push_back({name, rule, value});
    return field(std::move(name), member);
  }
  // A field whose JSON value is read by custom code.
  ClassBuilder& field(std::string name, std::function<void(T&, const Json&, FieldContext&)> reader) {
    c_.fields.emplace_back(std::move(name), [reader](Component& comp, const Json& j, FieldContext& ctx) {
      reader(static_cast<T&>(comp), j, ctx);
    });
    return *this;
  }
  // A field applied through a setter (of T or a base of T), so a value read from a
  // scene takes effect exactly as one set in code.
  template <class C, class V>
  ClassBuilder& setter(std::string name, void (C::*fn)(V)) {
    static_assert(std::is_base_of_v<C, T>);
    using Value = std::decay_t<V>;
    c_.fields.emplace_back(std::move(name), [fn](Component& comp, const Json& j, FieldContext& ctx) {
      Value v{};
      FieldCodec<Value>::read(j, v, ctx);
      (static_cast<T&>(comp).*fn)(std::move(v));
    });
    return *this;
  }
  // As setter, and copied through the getter when a live object is copied.
  template <class C, class V, class G>
  ClassBuilder& setter(std::string name, void (C::*fn)(V), G get) {
    setter(std::move(name), fn);
    c_.copiers.push_back([fn, get](const Component& from, Component& to, const CopyContext&) {
      (static_cast<T&>(to).*fn)((static_cast<const T&>(from).*get)());
    });
    return *this;
  }
  // As setter, with the value the component ends with kept within a span.
  template <class C, class V, class G>
  ClassBuilder& setter(std::string name, void (C::*fn)(V), G get, InRange rule) {
    c_.fieldRules.push_back({name, [get, rule](const Component& comp) {
                               return detail::rangeFaultOf((static_cast<const T&>(comp).*get)(), rule);
                             }});
    return setter(std::move(name), fn, get);
  }
  // Copies what custom field readers set (see ComponentClass::copiers).
  ClassBuilder& copies(std::function<void(const T& from, T& to, const CopyContext&)> copy) {
    c_.copiers.push_back([copy](const Component& from, Component& to, const CopyContext& ctx) {
      copy(static_cast<const T&>(from), static_cast<T&>(to), ctx);
    });
    return *this;
  }
  template <class E>
  ClassBuilder& enumField(std::string name, E T::*member, std::vector<std::pair<std::string, E>> names) {
    c_.fields.emplace_back(std::move(name), [member, names](Component& comp, const Json& j, FieldContext&) {
      if (!j.is_string()) throw DataError("expected one of the names " + joinNames(names));
      for (auto& [n, v] : names)
        if (n == j.get<std::string>()) {
          static_cast<T&>(comp).*member = v;
          return;
        }
      throw DataError("unknown value \"" + j.get<std::string>() + "\"; expected one of " + joinNames(names));
    });
    c_.copiers.push_back([member](const Component& from, Component& to, const CopyContext&) {
      static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
    });
    return *this;
  }
  // A rule on the value a field ends with (read from the scene or left at its default):
  // `fault` returns what is wrong, or an empty string.
  ClassBuilder& check(std::string fieldName, std::function<std::string(const T&)> fault) {
    c_.fieldRules.push_back({std::move(fieldName), [fault](const Component& comp) -> std::string {
                               return fault(static_cast<const T&>(comp));
                             }});
    return *this;
  }
  ClassBuilder& handler(std::string name, void (T::*fn)()) {
    c_.handlers[std::move(name)] = [fn](Component& c, const std::string&) { (static_cast<T&>(c).*fn)(); };
    return *this;
  }
  ClassBuilder& handler(std::string name, void (T::*fn)(const std::string&)) {
    c_.handlers[std::move(name)] = [fn](Component& c, const std::string& a) { (static_cast<T&>(c).*fn)(a); };
    return *this;
  }
  ClassBuilder& handler(std::string name, void (T::*fn)(std::string)) {
    c_.handlers[std::move(name)] = [fn](Component& c, const std::string& a) { (static_cast<T&>(c).*fn)(a); };
    return *this;
  }
  ClassBuilder& needsObject(std::string objectName, std::string componentClass = {}) {
    c_.neededObjects.push_back({std::move(objectName), std::move(componentClass)});
    return *this;
  }
  // A named scene reference (game/shared/scene_ref.h): anything that tells its object
  // name and component class.
  template <class Ref>
    requires requires(const Ref& ref) {
      ref.objectName();
      ref.componentClass();
    }
  ClassBuilder& needsObject(const Ref& ref) {
    return needsObject(std::string(ref.objectName()), std::string(ref.componentClass()));
  }
  // A scene this class loads by name; validation reports a build that lacks it.
  ClassBuilder& loadsScene(std::string_view sceneName) {
    c_.loadedScenes.emplace_back(sceneName);
    return *this;
  }
  // A handler whose string argument is the name of a scene it loads; validation reports
  // a binding whose argument names no scene of the build.
  ClassBuilder& handlerLoadsScene(std::string_view handlerName) {
    c_.sceneHandlers.emplace_back(handlerName);
    return *this;
  }
  // A tag this class tells other objects apart by; validation reports a build in which
  // no object carries it, as the test could then never pass.
  ClassBuilder& testsTag(std::string_view tag) {
    c_.testedTags.emplace_back(tag);
    return *this;
  }
  ClassBuilder& uniqueInScene() {
    c_.uniqueInScene = true;
    return *this;
  }

 private:
  template <class E>
  static std::string joinNames(const std::vector<std::pair<std::string, E>>& names) {
    std::string s;
    for (auto& [n, v] : names) s += (s.empty() ? "" : ", ") + n;
    return s;
  }
  ComponentClass& c_;
};

class ComponentRegistry {
 public:
  template <class T>
  // Two games registering one class name would silently swap one game's class for the
  // other's, so a name given twice is a programming error, raised at start-up.
  ClassBuilder<T> add(std::string name) {
    if (classes_.count(name)) throw std::logic_error("component class \"" + name + "\" is registered twice");
    auto c = std::make_unique<ComponentClass>();
    c->name = name;
    c->type = typeid(T);
    c->make = []() -> std::unique_ptr<Component> { return makeComponent<T>(); };
    ComponentClass& ref = *c;
    byType_[typeid(T)] = &ref;
    classes_[std::move(name)] = std::move(c);
    return ClassBuilder<T>(ref);
  }
  const ComponentClass* find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second.get();
  }
  const ComponentClass* classOf(const Component& c) const {
    auto it = byType_.find(typeid(c));
    return it == byType_.end() ? nullptr : it->second;
  }
  // The component of the named class on an object, or null.
  Component* componentOf(const GameObject& o, std::string_view className) const;
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& [n, c] : classes_) out.push_back(n);
    return out;
  }

 private:
  std::map<std::string, std::unique_ptr<ComponentClass>, std::less<>> classes_;
  std::map<std::type_index, ComponentClass*> byType_;
};

// ----------------------------------------------------------------- field codecs

namespace detail {
[[noreturn]] void typeError(const char* expected, const Json& got);
float readFloat(const Json& j);
int readInt(const Json& j);
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void read(const Json& j, bool& out, FieldContext&) {
    if (!j.is_boolean()) detail::typeError("true or false", j);
    out = j.get<bool>();
  }
};
template <>
struct FieldCodec<int> {
  static void read(const Json& j, int& out, FieldContext&) { out = detail::readInt(j); }
};
template <>
struct FieldCodec<float> {
  static void read(const Json& j, float& out, FieldContext&) { out = detail::readFloat(j); }
};
template <>
struct FieldCodec<std::string> {
  static void read(const Json& j, std::string& out, FieldContext&) {
    if (!j.is_string()) detail::typeError("a string", j);
    out = j.get<std::string>();
  }
};
template <>
struct FieldCodec<Vec2> {
  static void read(const Json& j, Vec2& out, FieldContext&);
};
template <>
struct FieldCodec<Vec3> {
  static void read(const Json& j, Vec3& out, FieldContext&);
};
// Euler angles in degrees, [x, y, z], or a single number for a rotation about z.
template <>
struct FieldCodec<Quat> {
  static void read(const Json& j, Quat& out, FieldContext&);
};
// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
  static void read(const Json& j, Color& out, FieldContext&);
};
// [r, g, b, a] in 0..255, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color32> {
  static void read(const Json& j, Color32& out, FieldContext&);
};
template <>
struct FieldCodec<ObjectRef> {
  static void read(const Json& j, ObjectRef& out, FieldContext& ctx);
};
template <>
struct FieldCodec<TemplateRef> {
  static void read(const Json& j, TemplateRef& out, FieldContext& ctx);
};
template <>
struct FieldCodec<AssetPath> {
  static void read(const Json& j, AssetPath& out, FieldContext& ctx);
};
// {"target": "Path/To/Object", "component": "Class", "handler": "Name", "argument": "..."}
template <>
struct FieldCodec<HandlerBinding> {
  static void read(const Json& j, HandlerBinding& out, FieldContext& ctx);
};
// A path to an object carrying a component of class T.
template <class T>
struct FieldCodec<ComponentRef<T>> {
  static void read(const Json& j, ComponentRef<T>& out, FieldContext& ctx) {
    if (j.is_null()) {
      out = ComponentRef<T>();
      return;
    }
    if (!j.is_string()) detail::typeError("a path to an object", j);
    GameObject* o = ctx.object(j.get<std::string>());
    T* c = o->getComponent<T>();
    if (!c) throw DataError("object \"" + o->path() + "\" has no component of the required class");
    out = ComponentRef<T>(c);
  }
};
template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(const Json& j, std::vector<T>& out, FieldContext& ctx) {
    if (!j.is_array()) detail::typeError("an array", j);
    std::vector<T> v(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::read(j[i], v[i], ctx);
      } catch (const DataError& e) {
        throw DataError("entry " + std::to_string(i) + ": " + e.what());
      }
    }
    out = std::move(v);
  }
};
template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static void read(const Json& j, std::array<T, N>& out, FieldContext& ctx) {
    if (!j.is_array() || j.size() != N) detail::typeError(("an array of " + std::to_string(N)).c_str(), j);
    for (std::size_t i = 0; i < N; ++i) {
      try {
        FieldCodec<T>::read(j[i], out[i], ctx);
      } catch (const DataError& e) {
        throw DataError("entry " + std::to_string(i) + ": " + e.what());
      }
    }
  }
};

}  // namespace engine
