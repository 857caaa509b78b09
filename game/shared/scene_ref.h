// Named scene references: a scene object that code looks up by name at run time,
// together with the component it must carry. Declare each once, beside the game's
// other names:
//
//   inline constexpr game::SceneRef<PinAdsManager> kAdsManager{"AdsManager", "PinAdsManager"};
//
// register it with every class that uses it, so `minigames validate` checks that each
// scene holding that class also holds the object and its component:
//
//   r.add<PinManager>("PinManager") ... .needsObject(kAdsManager);
//
// and look it up where it is needed; a missing object or component gives one error
// line naming the caller, and null:
//
//   if (PinAdsManager* ads = kAdsManager.find(*this)) ads->RewardedAdsPlay3();
//
// Look-ups find active objects only, as everywhere in the engine. SceneObjectRef is the
// same for an object whatever it carries, SceneOnlyRef for the scene's only component
// of a class.
#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

namespace detail {
// The one error line of a failed look-up; `componentClass` empty for an object only,
// `objectName` empty for the scene's only component of a class.
void reportMissing(const engine::Component& by, std::string_view objectName,
                   std::string_view componentClass);
}  // namespace detail

// An object name and the registered class name of the component T it must carry.
template <class T>
class SceneRef {
 public:
  constexpr SceneRef(std::string_view objectName, std::string_view componentClass)
      : object_(objectName), class_(componentClass) {}

  constexpr std::string_view objectName() const { return object_; }
  constexpr std::string_view componentClass() const { return class_; }

  // The T on the active object of that name, or null with one error line naming `by`.
  T* find(const engine::Component& by) const {
    engine::GameObject* o = by.world().findObject(object_);
    T* c = o ? o->template getComponent<T>() : nullptr;
    if (!c) detail::reportMissing(by, object_, class_);
    return c;
  }

 private:
  std::string_view object_;
  std::string_view class_;
};

// A scene object looked up by name, whatever it carries.
class SceneObjectRef {
 public:
  constexpr explicit SceneObjectRef(std::string_view objectName) : object_(objectName) {}

  constexpr std::string_view objectName() const { return object_; }
  constexpr std::string_view componentClass() const { return {}; }

  // The active object of that name, or null with one error line naming `by`.
  engine::GameObject* find(const engine::Component& by) const {
    engine::GameObject* o = by.world().findObject(object_);
    if (!o) detail::reportMissing(by, object_, {});
    return o;
  }

 private:
  std::string_view object_;
};

// The scene's only component of class T, wherever it sits (the looked-up class is
// registered with .uniqueInScene(), so validation refuses a scene with two).
template <class T>
class SceneOnlyRef {
 public:
  constexpr explicit SceneOnlyRef(std::string_view componentClass) : class_(componentClass) {}

  constexpr std::string_view componentClass() const { return class_; }

  // The active, enabled T of the scene, or null with one error line naming `by`.
  T* find(const engine::Component& by) const {
    T* c = by.world().template findComponent<T>();
    if (!c) detail::reportMissing(by, {}, class_);
    return c;
  }

 private:
  std::string_view class_;
};

}  // namespace game
