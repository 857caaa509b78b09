// Scene object: name, tag, active flag, a transform in a parent/child tree, and the
// components it carries. Objects are owned by their World; code holds them through
// raw pointers only for the length of a call, and through ObjectRef across frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class World;

// Identifies an object across frames; a stale handle (object destroyed) resolves to null.
struct ObjectHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  constexpr bool operator==(const ObjectHandle&) const = default;
  explicit operator bool() const { return generation != 0; }
};

class GameObject {
 public:
  GameObject(World& world, ObjectHandle handle, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  World& world() const { return *world_; }
  ObjectHandle handle() const { return handle_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  // Names of ancestors and this object joined by '/'.
  std::string path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Shows or hides the object and its subtree; components get onEnable / onDisable.
  void setActive(bool active);
  // True once destruction was asked for and carried out at the end of a frame (or at once).
  bool destroyed() const { return destroyed_; }
  bool keptAcrossLoads() const { return kept_; }

  // --- transform (positions in world units, rotations as quaternions) ---
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s);

  Vec3 position() const;
  Quat rotation() const;
  // World scale as the product of the local scales up the tree (rotation ignored).
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  // Rotation about z in degrees (2D games).
  float zRotation() const { return rotation().zDegrees(); }
  void setZRotation(float degrees) { setRotation(Quat::zRotation(degrees)); }
  // Turns about the object's own z axis by degrees (counter-clockwise seen from the camera).
  void rotateZ(float degrees) { setLocalRotation(localRotation_ * Quat::zRotation(degrees)); }
  Vec3 up() const { return rotation().rotate({0, 1, 0}); }
  Vec3 right() const { return rotation().rotate({1, 0, 0}); }
  Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  // Grows whenever code moves this object or an ancestor, or physics moves an ancestor;
  // physics uses it to tell whether a body must follow its transform before the next
  // step. Read up the parent chain, so moving an object never walks its subtree.
  std::uint64_t transformStamp() const;
  // The newest change to any object's transformStamp, so physics can tell in one
  // comparison that no transform in the scene moved since it last looked.
  static std::uint64_t lastStampChange();
  // Grows whenever any object changes parent, so physics can keep which body each
  // collider shapes until the hierarchy changes.
  static std::uint64_t lastParentChange();
  // Writes a pose that physics computed, without bumping the stamp.
  void setPoseFromPhysics(Vec3 worldPosition, Quat worldRotation);

  GameObject* parent() const { return parent_; }
  // Re-parents (null: to the scene root). keepWorldPose keeps the world position,
  // rotation and (approximately) scale.
  void setParent(GameObject* parent, bool keepWorldPose = true);
  const std::vector<GameObject*>& children() const { return children_; }
  // Direct child by name, or a descendant by a relative path "a/b/c".
  GameObject* find(std::string_view relativePath) const;
  bool isDescendantOf(const GameObject& ancestor) const;

  // --- components ---
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = makeComponent<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c), true);
    return raw;
  }
  // Adds a component without running onCreate yet (the loader runs it for the batch).
  Component* addComponentDeferred(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    attach(std::move(c), false);
    return raw;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Whether any of its components overrides one of these hooks (ComponentHook bits).
  bool anyComponentHas(std::uint8_t hooks) const { return (componentHooks_ & hooks) != 0; }

 private:
  friend class World;
  void attach(std::unique_ptr<Component> c, bool runCreate);
  void bumpStamp();
  void propagateActive(bool wasActive);

  World* world_;
  ObjectHandle handle_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool destroyPending_ = false;
  bool retiring_ = false;  // being taken out of the scene: its callbacks are running
  bool kept_ = false;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  // Values of one counter shared by all objects: the newest change up the chain wins.
  std::uint64_t ownStamp_;   // code moved this object
  std::uint64_t poseStamp_;  // this object's pose changed in any way (its children moved)
  GameObject* parent_ = nullptr;
  std::size_t rootSlot_ = 0;  // where the world lists it while it is a root
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint8_t componentHooks_ = 0;  // every component's hooks together
};

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

}  // namespace engine
