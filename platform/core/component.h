// Component: a behaviour attached to a scene object.
//
// Lifecycle contract (every callback runs on the main thread, never re-entrantly
// for the same component):
//   onCreate      once, when the component exists and its scene fields are set. For a
//                 scene load or a spawn it runs after every object of that batch exists
//                 and every reference is resolved, in file order (parents before children).
//                 Runs even if the object is inactive.
//   onEnable      when the component becomes active and enabled (after onCreate, and on
//                 every later re-activation).
//   onStart       once, in step 2 of the first frame that sees the component active and
//                 enabled; a component created during a frame starts in the next frame.
//   onFixedUpdate every fixed step (0.02 s of scaled time); never while the time scale is 0.
//   contacts      after each physics step, for active components only.
//   onPress       when the primary pointer went down over a collider of the object.
//   onUpdate      every frame, also while the time scale is 0.
//   onLateUpdate  every frame after timed routines (cameras follow here).
//   onDisable     when the component stops being active and enabled, and when its object
//                 is destroyed (if it was enabled then).
//   onDestroy     once, when its object is destroyed.
// Inactive objects get no steps, contacts or presses. Timed routines stop when their
// component is disabled or destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/contacts.h"
#include "platform/core/routine.h"

namespace engine {

class GameObject;
class World;
class Component;

// The per-frame hooks a class overrides, found at compile time: the frame calls a hook
// only on components whose class has it, so the many components that do nothing per
// frame (colliders, bodies, sprites) cost nothing per frame. Likewise contacts: the
// physics work out where and how fast a touch began only for objects that hear of it.
enum ComponentHook : std::uint8_t {
  kHookFixedUpdate = 1,
  kHookUpdate = 2,
  kHookLateUpdate = 4,
  kHookContacts2D = 8,   // any of the 2D collision or trigger callbacks
  kHookContacts3D = 16,  // any of the 3D ones
  kAllHooks = 31,
};
template <class T>
constexpr std::uint8_t hooksOf();

// Makes a component that knows its hooks; how the world and the scene loader create them.
template <class T, class... Args>
std::unique_ptr<T> makeComponent(Args&&... args);

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFixedUpdate() {}
  virtual void onUpdate() {}
  virtual void onLateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onPress() {}

  virtual void onCollisionEnter2D(const Contact2D&) {}
  virtual void onCollisionExit2D(const Contact2D&) {}
  virtual void onTriggerEnter2D(const Contact2D&) {}
  virtual void onTriggerExit2D(const Contact2D&) {}
  virtual void onCollisionEnter(const Contact3D&) {}
  virtual void onCollisionExit(const Contact3D&) {}
  virtual void onTriggerEnter(const Contact3D&) {}
  virtual void onTriggerExit(const Contact3D&) {}

  GameObject& gameObject() const { return *object_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  // The hooks its class overrides (ComponentHook bits).
  std::uint8_t hooks() const { return hooks_; }

  // Starts a timed routine owned by this component; it runs synchronously up to its first
  // wait and then resumes from step 6 of the frame once its scaled wait has run out.
  void startRoutine(Routine routine);
  void stopAllRoutines();

  template <class T>
  T* getComponent() const;

 private:
  friend class GameObject;
  friend class World;
  template <class T, class... Args>
  friend std::unique_ptr<T> makeComponent(Args&&... args);
  friend float positiveInterval(float, Component*, std::string_view);
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // onEnable ran and onDisable has not since
  bool intervalClamped_ = false;  // its error line is written once
  std::uint8_t hooks_ = kAllHooks;  // a component made some other way gets every hook
  std::size_t slot_ = 0;            // index in the world's component list
  std::size_t hookSlot_[3] = {0, 0, 0};  // index in each hook's list
  // The first of the routines this component runs (an entry of the world's routine
  // table, linked to the others), so stopping them never searches the world's.
  std::uint32_t firstRoutine_ = UINT32_MAX;
};

template <class T>
constexpr std::uint8_t hooksOf() {
  static_assert(std::is_base_of_v<Component, T>);
  using Hook = void (Component::*)();
  std::uint8_t hooks = 0;
  // Naming a hook through T finds Component's own unless a class on the way overrides it.
  if (!std::is_same_v<decltype(&T::onFixedUpdate), Hook>) hooks |= kHookFixedUpdate;
  if (!std::is_same_v<decltype(&T::onUpdate), Hook>) hooks |= kHookUpdate;
  if (!std::is_same_v<decltype(&T::onLateUpdate), Hook>) hooks |= kHookLateUpdate;
  using Hook2D = void (Component::*)(const Contact2D&);
  if (!std::is_same_v<decltype(&T::onCollisionEnter2D), Hook2D> ||
      !std::is_same_v<decltype(&T::onCollisionExit2D), Hook2D> ||
      !std::is_same_v<decltype(&T::onTriggerEnter2D), Hook2D> ||
      !std::is_same_v<decltype(&T::onTriggerExit2D), Hook2D>)
    hooks |= kHookContacts2D;
  using Hook3D = void (Component::*)(const Contact3D&);
  if (!std::is_same_v<decltype(&T::onCollisionEnter), Hook3D> ||
      !std::is_same_v<decltype(&T::onCollisionExit), Hook3D> ||
      !std::is_same_v<decltype(&T::onTriggerEnter), Hook3D> ||
      !std::is_same_v<decltype(&T::onTriggerExit), Hook3D>)
    hooks |= kHookContacts3D;
  return hooks;
}

template <class T, class... Args>
std::unique_ptr<T> makeComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  c->hooks_ = hooksOf<T>();
  return c;
}

}  // namespace engine
