// Object template: a stored scene object that is copied into the scene (spawned).
#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"

namespace engine {

class World;
class GameObject;

class ObjectTemplate {
 public:
  virtual ~ObjectTemplate() = default;
  virtual const std::string& name() const = 0;
  // Creates a copy (with its children) at a world pose; its components' onCreate has run.
  virtual GameObject* instantiate(World& world, Vec3 position, Quat rotation,
                                  GameObject* parent) const = 0;
};

using TemplateRef = std::shared_ptr<const ObjectTemplate>;

}  // namespace engine
