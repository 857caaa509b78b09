#include "platform/data/scene_loader.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/core/world.h"
#include "platform/data/file_asset_source.h"
#include "platform/data/json_value.h"
#include "platform/data/object_copy.h"
#include "platform/data/recent_files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// One scene file, parsed; shared by the prepared scene and by every template taken from it.
struct SceneSource {
  std::string file;  // as named in the build, for messages
  Json doc;
  std::shared_ptr<const AssetSource> assets;
  const ComponentRegistry* registry;
  LayerNames layers;
  ~SceneSource() { releaseJson(doc); }
};

class JsonTemplate;

// The object at a path among these roots, as World::findPath finds it among all.
GameObject* findAmong(const std::vector<GameObject*>& roots, std::string_view path) {
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (GameObject* r : roots) {
    if (r->destroyed() || r->name() != first) continue;
    if (slash == std::string_view::npos) return r;
    if (GameObject* found = r->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Builds objects from JSON into a world and sets their fields.
class Builder final : public FieldContext {
 public:
  // Where paths are looked up while a scene is built beside a running one (or with its
  // templates in a scratch world): among the scene's own roots so far, every root built
  // being added; an object found there is taken from `staying` instead when that holds
  // one at the same path, as a lookup in the loaded scene would find it first.
  // `made` counts the objects made, by every builder of one load.
  struct Scope {
    const std::vector<GameObject*>* staying = nullptr;
    std::vector<GameObject*>* built = nullptr;
    int* made = nullptr;
  };

  // With an error list, faults are collected there; with null they go to the world's log. Either
  // way building carries on after a fault.
  Builder(World& world, std::shared_ptr<const SceneSource> src, std::vector<std::string>* errors)
      : world_(world), src_(std::move(src)), errors_(errors) {}

  void lookIn(const Scope* scope) {
    scope_ = scope;
    made_ = scope && scope->made ? scope->made : &ownMade_;
  }

  GameObject* object(std::string_view path) override {
    std::string p(path);
    GameObject* o = nullptr;
    if (p.rfind("./", 0) == 0) {
      if (!templateRoot_) throw DataError("relative path \"" + p + "\" outside a template");
      o = p.size() == 2 ? templateRoot_ : templateRoot_->find(p.substr(2));
    } else if (scope_) {
      o = findAmong(*scope_->built, p);
      if (o && scope_->staying)
        if (GameObject* kept = findAmong(*scope_->staying, p)) o = kept;
    } else {
      o = world_.findPath(p);
    }
    if (!o || o->destroyed()) throw DataError("no object at path \"" + p + "\"");
    return o;
  }
  TemplateRef templ(std::string_view name) override;
  AssetPath asset(std::string_view relative) override {
    std::string path = src_->assets->resolve(relative);
    if (!src_->assets->exists(path)) throw DataError("asset \"" + std::string(relative) + "\" does not exist");
    return {path, src_->assets};
  }
  std::shared_ptr<const AssetSource> assets() const override { return src_->assets; }
  const ComponentRegistry& registry() const override { return *src_->registry; }
  const LayerNames& layerNames() const override { return src_->layers; }
  World& world() override { return world_; }
  void loadsScene(std::string_view name) override {
    if (summary_ && current_)
      summary_->scenesLoaded.push_back(
          {where(current_->path, current_->cls->name, *currentField_), std::string(name)});
  }
  void testsTag(std::string_view tag) override {
    if (summary_ && current_)
      summary_->tagsTested.push_back({where(current_->path, current_->cls->name, *currentField_), std::string(tag)});
  }
  // Scene names met in bound handlers are noted here while fields are read.
  void summarise(SceneSummary* summary) { summary_ = summary; }

  // Creates the object tree; components are attached without onCreate.
  GameObject* build(const Json& j, GameObject* parent, const std::string& where) {
    if (!j.is_object()) {
      fail(where, "", "", "an object must be a JSON object");
      return nullptr;
    }
    // The entry and the templates it is made from, its own keys winning: one pass over
    // each one's keys, as scenes hold thousands of objects.
    std::vector<const Json*> layers = {&j};
    std::string fromFault = basesOf(layers);
    if (!fromFault.empty()) layers.resize(1);
    const Json *nameJ = nullptr, *tag = nullptr, *position = nullptr, *rotation = nullptr,
               *scale = nullptr, *active = nullptr;
    std::vector<const Json*> comps, kids;  // the base's first
    std::vector<const std::string*> unknown;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
      for (auto it = (*layer)->begin(); it != (*layer)->end(); ++it) {
        const std::string& k = it.key();
        const Json* v = &it.value();
        if (k == "name")
          nameJ = v;
        else if (k == "tag")
          tag = v;
        else if (k == "position")
          position = v;
        else if (k == "rotation")
          rotation = v;
        else if (k == "scale")
          scale = v;
        else if (k == "components")
          comps.push_back(v);
        else if (k == "children")
          kids.push_back(v);
        else if (k == "active")
          active = v;
        else if (k == "from")
          continue;
        // A template's own keys are checked where the template itself is.
        else if (*layer == &j)
          unknown.push_back(&k);
      }
    }
    std::string name;
    if (nameJ && nameJ->is_string()) name = nameJ->get<std::string>();
    if (name.empty()) {
      fail(where, "", "", "an object needs a non-empty \"name\"");
      name = "?";
    }
    if (++*made_ > kMaxObjects) {
      if (*made_ == kMaxObjects + 1)
        fail(where, "", "",
             "the scene makes more than " + std::to_string(kMaxObjects) + " objects");
      return nullptr;
    }
    GameObject* o = world_.createObject(name, parent);
    if (!parent && scope_) scope_->built->push_back(o);
    std::string path = o->path();
    for (const std::string* k : unknown) fail(path, "", *k, "unknown object key");
    if (!fromFault.empty()) fail(path, "", "from", fromFault);
    try {
      if (tag) {
        if (!tag->is_string()) throw DataError("\"tag\" must be a string");
        o->setTag(tag->get<std::string>());
      }
      if (position) {
        Vec3 p;
        FieldCodec<Vec3>::read(*position, p, *this);
        o->setLocalPosition(p);
      }
      if (rotation) {
        Quat q;
        FieldCodec<Quat>::read(*rotation, q, *this);
        o->setLocalRotation(q);
      }
      if (scale) {
        Vec3 v;
        if (scale->is_number()) {
          float f = detail::readFloat(*scale);
          v = {f, f, f};
        } else {
          FieldCodec<Vec3>::read(*scale, v, *this);
        }
        if (std::string fault = detail::rangeFaultOf(v, ranges::kScale); !fault.empty())
          throw DataError("scale " + fault);
        o->setLocalScale(v);
      }
    } catch (const DataError& e) {
      fail(path, "", "transform", e.what());
    }
    for (const Json* list : comps) {
      if (!list->is_array())
        fail(path, "", "components", "must be an array");
      else
        for (const Json& cj : *list) addComponent(o, cj, path);
    }
    for (const Json* list : kids) {
      if (!list->is_array()) {
        fail(path, "", "children", "must be an array");
      } else if (depth_ >= kMaxDepth) {
        fail(path, "", "children", "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
      } else {
        ++depth_;
        // The templates this object is made from are not to be met again beneath it.
        expanding_.insert(expanding_.end(), layers.begin() + 1, layers.end());
        for (const Json& kj : *list) build(kj, o, path);
        expanding_.resize(expanding_.size() - (layers.size() - 1));
        --depth_;
      }
    }
    // Activation last: an inactive object's components are still created, with the
    // object hidden from the start.
    if (active) {
      if (!active->is_boolean()) fail(path, "", "active", "must be true or false");
      else if (!active->get<bool>()) pendingInactive_.push_back(o);
    }
    return o;
  }

  // Sets every field; references see every object of the batch.
  void applyFields(GameObject* templateRoot) {
    // Null for a whole scene, which makes any "./" path an error.
    templateRoot_ = templateRoot;
    std::set<std::string> unread;  // fields of the component at hand that failed to read
    for (auto& p : pending_) {
      const ComponentClass* cls = p.cls;
      for (auto& [k, v] : p.json->items()) {
        // Already used by addComponent to choose the class.
        if (k == "type") continue;
        if (k == "enabled") {
          if (!v.is_boolean()) fail(p.path, cls->name, k, "must be true or false");
          else p.component->setEnabled(v.get<bool>());
          continue;
        }
        const auto* reader = cls->field(k);
        if (!reader) {
          fail(p.path, cls->name, k, "unknown field");
          continue;
        }
        // Both pointers hold only while the reader runs. currentField_ refers to the loop's key,
        // so it may be read only when current_ is set.
        current_ = &p;
        currentField_ = &k;
        try {
          (*reader)(*p.component, v, *this);
        } catch (const DataError& e) {
          fail(p.path, cls->name, k, e.what());
          unread.insert(k);
        } catch (const Json::exception& e) {
          // A custom reader may ask the JSON for a type it does not hold; this turns the library's
          // exception into a fault of that one field instead of ending the load.
          fail(p.path, cls->name, k, e.what());
          unread.insert(k);
        }
        current_ = nullptr;
      }
      // Rules look at the final member value, so they also catch fields the file omits: a
      // mustBePositive field left at 0 gives "must be positive, got 0". A field whose value could
      // not be read is skipped, as its member does not show what the file says.
      for (auto& rule : cls->fieldRules) {
        if (unread.count(rule.field)) continue;  // already reported
        std::string fault = rule.fault(*p.component);
        if (!fault.empty()) fail(p.path, cls->name, rule.field, fault);
      }
      unread.clear();
    }
    // Must come before the caller passes the batch to createBatch, so that these objects are
    // already inactive when it starts.
    for (GameObject* o : pendingInactive_) o->setActive(false);
    pendingInactive_.clear();
  }

  // Gives the components in the order they were attached, an object's own before those of its
  // children, and forgets them. Call it after applyFields, which needs the pending list.
  std::vector<Component*> takeBatch() {
    std::vector<Component*> b;
    for (auto& p : pending_) b.push_back(p.component);
    pending_.clear();
    return b;
  }

  // Gives, for example, main.json: object "Canvas/Panel", component "PinManager", field "Count".
  // Empty parts are left out.
  std::string where(const std::string& objectPath, const std::string& component, const std::string& field) const {
    std::string line = src_->file;
    if (!objectPath.empty()) line += ": object \"" + objectPath + "\"";
    if (!component.empty()) line += ", component \"" + component + "\"";
    if (!field.empty()) line += ", field \"" + field + "\"";
    return line;
  }

  void fail(const std::string& objectPath, const std::string& component, const std::string& field,
            const std::string& message) {
    std::string line = where(objectPath, component, field) + ": " + message;
    if (errors_) errors_->push_back(line);
    else world_.log().error(line);
  }

  std::shared_ptr<const SceneSource> source() const { return src_; }

 private:
  void addComponent(GameObject* o, const Json& cj, const std::string& path) {
    auto typeAt = cj.is_object() ? cj.find("type") : cj.end();
    if (typeAt == cj.end() || !typeAt->is_string()) {
      fail(path, "", "components", "each component needs a \"type\" string");
      return;
    }
    const std::string& type = typeAt->get_ref<const std::string&>();
    const ComponentClass* cls = src_->registry->find(type);
    if (!cls) {
      fail(path, type, "", "unknown component class");
      return;
    }
    Component* c = o->addComponentDeferred(cls->make());
    pending_.push_back({c, cls, &cj, path});
  }

  // Appends to `layers` (the entry first) the templates of this file that the last one
  // is made from ("from"), each made from the next. The fault, if one is named wrongly or
  // the chain comes round to a template again, or to one that an object above is made
  // from; empty otherwise.
  std::string basesOf(std::vector<const Json*>& layers) const {
    const Json& doc = src_->doc;
    auto templates = doc.find("templates");
    for (;;) {
      auto from = layers.back()->find("from");
      if (from == layers.back()->end()) return "";
      if (!from->is_string()) return "must name a template of this scene file";
      const std::string& name = from->get_ref<const std::string&>();
      const Json* base = nullptr;
      if (templates != doc.end() && templates->is_object())
        if (auto at = templates->find(name); at != templates->end()) base = &*at;
      if (!base) return "no template named \"" + name + "\" in this scene file";
      if (!base->is_object()) return "template \"" + name + "\" is not an object";
      if (std::find(layers.begin(), layers.end(), base) != layers.end() ||
          std::find(expanding_.begin(), expanding_.end(), base) != expanding_.end())
        return "template \"" + name + "\" is made from itself";
      layers.push_back(base);
    }
  }

  struct Pending {
    Component* component;
    const ComponentClass* cls;
    const Json* json;
    std::string path;
  };
  // Far beyond any real hierarchy; deeper data would exhaust the stack instead.
  static constexpr int kMaxDepth = 1000;
  // Far beyond any real scene (a few thousand); templates made of templates could
  // otherwise make a number of objects that doubles with each level.
  static constexpr int kMaxObjects = 50000;
  World& world_;
  std::shared_ptr<const SceneSource> src_;
  std::vector<std::string>* errors_;
  int depth_ = 0;
  int ownMade_ = 0;
  int* made_ = &ownMade_;
  std::vector<const Json*> expanding_;  // templates made from by the objects being built
  std::vector<Pending> pending_;
  std::vector<GameObject*> pendingInactive_;
  GameObject* templateRoot_ = nullptr;
  const Scope* scope_ = nullptr;
  SceneSummary* summary_ = nullptr;
  const Pending* current_ = nullptr;
  const std::string* currentField_ = nullptr;
};

class JsonTemplate final : public ObjectTemplate {
 public:
  JsonTemplate(std::shared_ptr<const SceneSource> src, std::string name, const Json* json)
      : src_(std::move(src)), name_(std::move(name)), json_(json) {}
  const std::string& name() const override { return name_; }

  GameObject* instantiate(World& world, Vec3 position, Quat rotation, GameObject* parent) const override {
    // The given pose replaces the one in the file, while the file's scale stays. Faults at this
    // stage go to the world's log.
    return build(world, &position, &rotation, parent, nullptr, true);
  }

  const GameObject* prototype() const override {
    if (!prototypeWorld_) {
      // Inert: no callback runs there, and fields that name scene objects stay unset.
      prototypeWorld_ = std::make_unique<World>();
      // Paths to scene objects cannot resolve in this empty world, so the errors they cause are
      // expected and dropped.
      std::vector<std::string> ignored;
      prototype_ = build(*prototypeWorld_, nullptr, nullptr, nullptr, &ignored, false);
    }
    return prototype_;
  }

  // At the template's own pose when none is given.
  GameObject* build(World& world, const Vec3* position, const Quat* rotation, GameObject* parent,
                    std::vector<std::string>* errors, bool create, SceneSummary* summary = nullptr,
                    const Builder::Scope* scope = nullptr) const {
    Builder b(world, src_, errors);
    b.summarise(summary);
    b.lookIn(scope);
    GameObject* root = b.build(*json_, parent, name_);
    if (!root) return nullptr;
    if (position) root->setPosition(*position);
    if (rotation) root->setRotation(*rotation);
    b.applyFields(root);
    auto batch = b.takeBatch();
    if (create) world.createBatch(batch);
    return root;
  }

 private:
  std::shared_ptr<const SceneSource> src_;
  std::string name_;
  const Json* json_;
  // Owns the object prototype_ points to, so that pointer is good for as long as the template.
  // Being set also marks the build as done, even if it gave null.
  mutable std::unique_ptr<World> prototypeWorld_;
  mutable GameObject* prototype_ = nullptr;
};

// An entry of "templates" wins over a scene object of the same name. Making the JsonTemplate
// builds nothing yet, so a template may name itself in a field without endless recursion.
TemplateRef Builder::templ(std::string_view name) {
  const Json& doc = src_->doc;
  std::string n(name);
  if (doc.contains("templates") && doc["templates"].is_object() && doc["templates"].contains(n))
    return std::make_shared<JsonTemplate>(src_, n, &doc["templates"][n]);
  // Otherwise a scene object, copied as it is when spawned.
  GameObject* o = nullptr;
  // The lookup error is swallowed so that the message below can mention both places searched.
  try {
    o = object(n);
  } catch (const DataError&) {
  }
  if (!o) throw DataError("no template named \"" + n + "\" in this scene file, and no object at that path");
  return std::make_shared<ObjectCopyTemplate>(*src_->registry, *o);
}

// Checked, made in full when it is instantiated.
class JsonPreparedScene final : public PreparedScene {
 public:
  explicit JsonPreparedScene(std::shared_ptr<const SceneSource> src) : src_(std::move(src)) {}
  void instantiate(World& world) const override {
    Builder b(world, src_, nullptr);
    // readScene has made sure that "objects" exists and is an array. All roots are built before
    // any field is read, so references work across roots in either direction.
    for (const Json& o : src_->doc["objects"]) b.build(o, nullptr, "");
    b.applyFields(nullptr);
    world.createBatch(b.takeBatch());
  }

 private:
  std::shared_ptr<const SceneSource> src_;
};

// A scene's objects as built and checked, with the components still to create.
struct BuiltScene {
  std::vector<GameObject*> roots;
  std::vector<Component*> batch;
};

// Built in the world it is loaded into: what is left is creating its components.
class JsonBuiltScene final : public PreparedScene {
 public:
  explicit JsonBuiltScene(BuiltScene built) : built_(std::move(built)) {}
  const std::vector<GameObject*>& builtRoots() const override { return built_.roots; }
  void instantiate(World& world) const override { world.createBatch(built_.batch); }

 private:
  BuiltScene built_;
};

void collectSubtree(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (GameObject* c : o->children()) collectSubtree(c, out);
}

// Every object under these roots, parents before children, in scene order.
std::vector<GameObject*> objectsUnder(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> out;
  for (GameObject* r : roots)
    if (!r->destroyed()) collectSubtree(r, out);
  return out;
}

// Tags carried, the scenes and tags that each class on the scene's objects and
// templates asks for (named once per class, at the first object carrying it), and the
// value of every field that counts the build's scenes.
void summariseNeeds(const ComponentRegistry& registry, const std::vector<GameObject*>& objects,
                    const std::string& file, SceneSummary& summary) {
  std::set<const ComponentClass*> seen;
  for (GameObject* o : objects) {
    if (!o->tag().empty()) summary.tags.insert(o->tag());
    for (auto& c : o->components()) {
      const ComponentClass* cls = c ? registry.classOf(*c) : nullptr;
      if (!cls) continue;
      std::string where = file + ": object \"" + o->path() + "\", component \"" + cls->name + "\"";
      // Each component's own value, not once per class.
      for (auto& count : cls->sceneCounts)
        summary.sceneCounts.push_back({where + ", field \"" + count.field + "\"", count.value(*c), count.rule});
      if (!seen.insert(cls).second) continue;
      for (auto& scene : cls->loadedScenes) summary.scenesLoaded.push_back({where, scene});
      for (auto& tag : cls->testedTags) summary.tagsTested.push_back({where, tag});
    }
  }
  summary.complete = true;
}

// Reads the file and checks its outline; fills errors. Null when it goes no further.
// A file read before with the same text, for the same scene name and layers, is taken
// from `recent` as it was made then, when it had no fault.
std::shared_ptr<const SceneSource> readScene(const ComponentRegistry& registry,
                                             const std::shared_ptr<const AssetSource>& assets,
                                             const SceneEntry& entry, std::vector<std::string>& errors,
                                             RecentFiles<SceneSource>& recent) {
  std::optional<std::string> text;
  std::string key;
  try {
    std::string path = assets->resolve(entry.file);
    text = assets->read(path);
    key = path + '\n' + entry.name;
    for (const std::string& layer : entry.layers) key += '\n' + layer;
    if (!text && !assets->exists(path)) throw DataError("asset \"" + entry.file + "\" does not exist");
  } catch (const DataError& e) {
    errors.push_back(entry.file + ": " + e.what());
    return nullptr;
  }
  if (!text) {
    errors.push_back(entry.file + ": cannot be read");
    return nullptr;
  }
  if (auto known = recent.find(key, *text)) return known;
  auto src = std::make_shared<SceneSource>();
  src->file = entry.file;
  src->assets = assets;
  src->registry = &registry;
  src->layers = entry.layers;
  std::size_t faultsBefore = errors.size();
  try {
    src->doc = parseJsonText(*text);
  } catch (const DataError& e) {
    errors.push_back(entry.file + ": " + e.what());
    return nullptr;
  }
  const Json& doc = src->doc;
  if (!doc.is_object()) {
    errors.push_back(entry.file + ": a scene file must be a JSON object");
    return nullptr;
  }
  for (auto& [k, v] : doc.items())
    if (k != "scene" && k != "objects" && k != "templates" && k != "description")
      errors.push_back(entry.file + ": unknown top-level key \"" + k + "\"");
  if (doc.contains("scene") && (!doc["scene"].is_string() || doc["scene"].get<std::string>() != entry.name))
    errors.push_back(entry.file + ": \"scene\" names " + shortJson(doc["scene"]) + " but the build calls it \"" +
                     entry.name + "\"");
  if (!doc.contains("objects") || !doc["objects"].is_array()) {
    errors.push_back(entry.file + ": \"objects\" must be an array");
    return nullptr;
  }
  if (doc.contains("templates") && !doc["templates"].is_object()) {
    errors.push_back(entry.file + ": \"templates\" must be an object of name: object");
    return nullptr;
  }
  if (errors.size() == faultsBefore) recent.keep(std::move(key), std::move(*text), src);
  return src;
}

// Builds the scene's objects into `world` without creating a component, then checks
// them, with a copy of each template, taken down again; fills errors. `staying`: the
// roots of `world` that outlive the load (null in a scratch world).
BuiltScene buildScene(World& world, const std::shared_ptr<const SceneSource>& src,
                      const std::vector<GameObject*>* staying, std::vector<std::string>& errors,
                      SceneSummary* summary = nullptr) {
  const ComponentRegistry& registry = *src->registry;
  const std::string& file = src->file;
  const Json& doc = src->doc;
  BuiltScene built;
  std::vector<GameObject*> roots;
  Builder b(world, src, &errors);
  b.summarise(summary);
  int made = 0;
  Builder::Scope sceneScope{staying, &roots, &made};
  b.lookIn(&sceneScope);
  for (const Json& o : doc["objects"]) b.build(o, nullptr, "");
  b.applyFields(nullptr);
  built.batch = b.takeBatch();
  std::size_t sceneRoots = roots.size();
  std::vector<GameObject*> objects = objectsUnder(roots);
  // The scene's own objects come first, before any template's copy.
  const std::size_t sceneObjects = objects.size();
  if (doc.contains("templates")) {
    // As a spawn meets them, beside the scene's objects (kept ones are not looked at).
    Builder::Scope templateScope{nullptr, &roots, &made};
    for (auto& [name, tj] : doc["templates"].items()) {
      JsonTemplate t(src, name, &tj);
      t.build(world, nullptr, nullptr, nullptr, &errors, false, summary, &templateScope);
    }
    objects = objectsUnder(roots);
  }
  if (summary) summariseNeeds(registry, objects, file, *summary);

  // Names and classes that the code looks up at run time: only the names some class
  // looks up are counted, as scenes hold hundreds of objects.
  struct Lookup {
    GameObject* object;
    const ComponentClass* cls;
  };
  std::vector<Lookup> lookups;
  std::map<std::string, int> classCount;  // classes looked up as the scene's only one
  std::unordered_map<std::string_view, int> nameCount;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    for (auto& c : objects[i]->components()) {
      const ComponentClass* cls = registry.classOf(*c);
      if (!cls) continue;
      if (cls->uniqueInScene && i < sceneObjects) ++classCount[cls->name];
      if (cls->neededObjects.empty()) continue;
      lookups.push_back({objects[i], cls});
      for (auto& need : cls->neededObjects) nameCount.try_emplace(need.objectName, 0);
    }
  }
  if (!nameCount.empty())
    for (std::size_t i = 0; i < sceneObjects; ++i)
      if (auto at = nameCount.find(objects[i]->name()); at != nameCount.end()) ++at->second;
  std::set<std::pair<const ComponentClass*, std::size_t>> reported;  // a class's need, by its index
  for (const Lookup& l : lookups) {
    const ComponentClass* cls = l.cls;
    for (std::size_t k = 0; k < cls->neededObjects.size(); ++k) {
      auto& need = cls->neededObjects[k];
      if (reported.count({cls, k})) continue;
      int n = nameCount[need.objectName];
      std::string where = file + ": object \"" + l.object->path() + "\", component \"" + cls->name + "\": ";
      if (n == 0) {
        errors.push_back(where + "looks up an object named \"" + need.objectName + "\", which the scene lacks");
        reported.insert({cls, k});
      } else if (n > 1) {
        errors.push_back(where + "looks up the object named \"" + need.objectName + "\", but " +
                         std::to_string(n) + " objects bear that name");
        reported.insert({cls, k});
      } else if (!need.componentClass.empty()) {
        bool found = false;
        for (std::size_t i = 0; i < sceneObjects; ++i)
          if (objects[i]->name() == need.objectName && registry.componentOf(*objects[i], need.componentClass))
            found = true;
        if (!found) {
          errors.push_back(where + "needs component \"" + need.componentClass + "\" on the object named \"" +
                           need.objectName + "\"");
          reported.insert({cls, k});
        }
      }
    }
  }
  for (auto& [name, n] : classCount)
    if (n > 1)
      errors.push_back(file + ": component \"" + name + "\" is looked up as the scene's only one, but " +
                       std::to_string(n) + " objects carry it");
  for (std::size_t i = sceneRoots; i < roots.size(); ++i) world.destroyNow(roots[i]);
  roots.resize(sceneRoots);
  built.roots = std::move(roots);
  return built;
}

std::string joined(const std::vector<std::string>& errors) {
  std::ostringstream s;
  for (std::size_t i = 0; i < errors.size(); ++i) s << (i ? "; " : "") << errors[i];
  return s.str();
}

// A world for checking a scene in: no callback runs there, and nothing is logged.
struct ScratchWorld {
  World world;
  ScratchWorld() { world.log().addSink([](LogLevel, std::string_view) {}); }
};

}  // namespace

// A restart reads its own file again; a hub and the game opened from it, two more.
struct JsonSceneLoader::Recent {
  RecentFiles<SceneSource> files{3};
};

JsonSceneLoader::JsonSceneLoader(const ComponentRegistry& registry, std::shared_ptr<const AssetSource> assets)
    : registry_(registry), assets_(std::move(assets)), recent_(std::make_unique<Recent>()) {}

JsonSceneLoader::~JsonSceneLoader() = default;

JsonSceneLoader::JsonSceneLoader(const ComponentRegistry& registry, const fs::path& assetRoot)
    : JsonSceneLoader(registry, std::make_shared<FileAssetSource>(assetRoot)) {}

std::unique_ptr<PreparedScene> JsonSceneLoader::prepare(const SceneEntry& scene, std::string& error) {
  std::vector<std::string> errors;
  auto src = readScene(registry_, assets_, scene, errors, recent_->files);
  if (src) {
    ScratchWorld scratch;
    buildScene(scratch.world, src, nullptr, errors);
  }
  if (!errors.empty()) {
    error = joined(errors);
    return nullptr;
  }
  return std::make_unique<JsonPreparedScene>(src);
}

std::unique_ptr<PreparedScene> JsonSceneLoader::build(World& world, const SceneEntry& scene,
                                                      const std::vector<GameObject*>& staying, std::string& error) {
  std::vector<std::string> errors;
  BuiltScene built;
  if (auto src = readScene(registry_, assets_, scene, errors, recent_->files)) built = buildScene(world, src, &staying, errors);
  if (!errors.empty()) {
    // Never created, so taken down without a callback.
    for (GameObject* r : built.roots) world.destroyNow(r);
    error = joined(errors);
    return nullptr;
  }
  return std::make_unique<JsonBuiltScene>(std::move(built));
}

std::vector<std::string> JsonSceneLoader::check(const SceneEntry& scene, SceneSummary* summary) {
  std::vector<std::string> errors;
  if (auto src = readScene(registry_, assets_, scene, errors, recent_->files)) {
    ScratchWorld scratch;
    buildScene(scratch.world, src, nullptr, errors, summary);
  }
  return errors;
}

}  // namespace engine
