// Object template: a stored scene object that is copied into the scene (spawned). Either
// a template of a scene file, or a live scene object, copied as it is when spawned.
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
  // Null (with an error logged) when there is nothing left to copy.
  virtual GameObject* instantiate(World& world, Vec3 position, Quat rotation,
                                  GameObject* parent) const = 0;
  // The root as stored, to read its pose and settings (a collider's size) without
  // spawning: the scene object itself for a live template, otherwise an inert copy that
  // no callback reaches and no running scene holds. Null once a live object is gone.
  virtual const GameObject* prototype() const = 0;
};

using TemplateRef = std::shared_ptr<const ObjectTemplate>;

}  // namespace engine
