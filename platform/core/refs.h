// Weak references to objects and components that survive frames safely: once the
// target is destroyed they read as null instead of dangling.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* o) : world_(o ? &o->world() : nullptr), handle_(o ? o->handle() : ObjectHandle{}) {}
  GameObject* get() const { return world_ ? world_->resolve(handle_) : nullptr; }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  World* world_ = nullptr;
  ObjectHandle handle_{};
};

template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* c) : object_(c ? &static_cast<Component*>(c)->gameObject() : nullptr), component_(c) {}
  T* get() const { return object_.get() ? component_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  GameObject* object() const { return object_.get(); }

 private:
  ObjectRef object_;
  T* component_ = nullptr;
};

}  // namespace engine
