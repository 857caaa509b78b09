// Templates that name a live scene object. Spawning one copies the object as it is at
// that moment: name, tag, scale, its components with their scene settings as they are
// now, and its children with their poses and active flags; the copy's root is placed at
// the spawn pose and is active, even when the object copied is hidden. References that
// point into the copied tree point into the copy; others are kept.
#pragma once

#include <string>

#include "platform/core/object_template.h"
#include "platform/core/refs.h"

namespace engine {

class ComponentRegistry;

// Copies `source` and its subtree into `world` at a world pose, under `parent` (null: at
// the scene root), and runs the copy's onCreate. Components of classes the registry does
// not know are left out. Returns the copy's root.
GameObject* copyObject(World& world, const ComponentRegistry& registry, GameObject& source,
                       Vec3 position, Quat rotation, GameObject* parent = nullptr);

class ObjectCopyTemplate final : public ObjectTemplate {
 public:
  ObjectCopyTemplate(const ComponentRegistry& registry, GameObject& source);

  const std::string& name() const override { return name_; }
  GameObject* instantiate(World& world, Vec3 position, Quat rotation,
                          GameObject* parent) const override;
  const GameObject* prototype() const override { return source_.get(); }
  // The object copied, or null once it is destroyed.
  GameObject* source() const { return source_.get(); }

 private:
  const ComponentRegistry* registry_;
  ObjectRef source_;
  std::string name_;
};

}  // namespace engine
