/*
 * Copies a live object tree in passes: collect the originals, create their counterparts with
 * deferred components, run each class's copiers, hide the hidden parts, then hand the components
 * to the world in one batch. TreeCopy holds the map from originals to copies that the copiers
 * consult to redirect references. ObjectCopyTemplate keeps a reference to a scene object and calls
 * copyObject on it at each spawn.
 */
#include "platform/data/object_copy.h"

#include <unordered_map>
#include <vector>

#include "platform/core/world.h"
#include "platform/data/registry.h"

namespace engine {

namespace {

// Originals of the copied tree to their copies.
class TreeCopy final : public CopyContext {
 public:
  explicit TreeCopy(const ComponentRegistry& registry) : registry_(registry) {}

  // Null or an object outside the tree is not in the map and comes back unchanged.
  GameObject* object(GameObject* original) const override {
    auto it = objects.find(original);
    return it == objects.end() ? original : it->second;
  }
  Component* component(Component* original) const override {
    auto it = components.find(original);
    return it == components.end() ? original : it->second;
  }
  // A template that copies an object inside the tree is replaced by one that copies its
  // counterpart, so a copied spawner spawns from its own child and not from the original's. Other
  // templates, null included, stay shared.
  TemplateRef templ(const TemplateRef& original) const override {
    auto* live = dynamic_cast<const ObjectCopyTemplate*>(original.get());
    if (!live) return original;
    auto it = objects.find(live->source());
    if (it == objects.end()) return original;
    return std::make_shared<ObjectCopyTemplate>(registry_, *it->second);
  }

  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;

 private:
  const ComponentRegistry& registry_;
};

struct CopiedComponent {
  const Component* from;
  Component* to;
  const ComponentClass* cls;
};

}  // namespace

GameObject* copyObject(World& world, const ComponentRegistry& registry, GameObject& source,
                       Vec3 position, Quat rotation, GameObject* parent) {
  // The tree as it is now, parents first: the copy may be placed inside it.
  std::vector<GameObject*> originals;
  std::vector<GameObject*> stack{&source};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Skipping a destroyed object drops its whole subtree, so each part kept has its parent in the
    // map. The source itself must be alive, or map.objects.at(&source) throws; instantiate tests
    // this first.
    if (o->destroyed()) continue;
    originals.push_back(o);
    // Pushed in reverse because the stack pops the last one first: children B, C go in as C, B and
    // are visited as B, C.
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
  }

  TreeCopy map(registry);
  std::vector<CopiedComponent> copied;
  for (GameObject* o : originals) {
    bool isRoot = o == &source;
    GameObject* c = world.createObject(o->name(), isRoot ? parent : map.objects.at(o->parent()));
    c->setTag(o->tag());
    // The root's pose is set from the arguments once the tree is built; the children's local poses
    // then follow it.
    if (!isRoot) {
      c->setLocalPosition(o->localPosition());
      c->setLocalRotation(o->localRotation());
    }
    c->setLocalScale(o->localScale());
    map.objects[o] = c;
    for (auto& comp : o->components()) {
      const ComponentClass* cls = registry.classOf(*comp);
      if (!cls) continue;
      Component* made = c->addComponentDeferred(cls->make());
      made->setEnabled(comp->enabled());
      map.components[comp.get()] = made;
      copied.push_back({comp.get(), made, cls});
    }
  }
  GameObject* root = map.objects.at(&source);
  root->setPosition(position);
  root->setRotation(rotation);
  // Settings once every part exists, so references into the tree find their copies.
  for (const CopiedComponent& c : copied)
    for (const auto& copy : c.cls->copiers) copy(*c.from, *c.to, map);
  // Hidden parts stay hidden; their components are still created, as a scene's are.
  for (GameObject* o : originals)
    if (o != &source && !o->activeSelf()) map.objects.at(o)->setActive(false);
  std::vector<Component*> batch;
  batch.reserve(copied.size());
  for (const CopiedComponent& c : copied) batch.push_back(c.to);
  world.createBatch(batch);
  return root;
}

// The name is stored so that instantiate can still report it once the object is gone. Only a
// pointer to the registry is kept, so the registry must outlive the template.
ObjectCopyTemplate::ObjectCopyTemplate(const ComponentRegistry& registry, GameObject& source)
    : registry_(&registry), source_(&source), name_(source.name()) {}

GameObject* ObjectCopyTemplate::instantiate(World& world, Vec3 position, Quat rotation,
                                            GameObject* parent) const {
  GameObject* source = source_.get();
  if (!source || source->destroyed()) {
    world.log().error("cannot spawn \"" + name_ + "\": the scene object it copies is gone");
    return nullptr;
  }
  return copyObject(world, *registry_, *source, position, rotation, parent);
}

}  // namespace engine
