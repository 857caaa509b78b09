// Hooks through which engine modules (physics, UI, rendering) take part in a frame
// without the core knowing them. Each module installs one system into the world.
#pragma once

#include "platform/core/math.h"

namespace engine {

class World;
class GameObject;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Step 1, after input is sampled (UI controls take their taps here).
  virtual void afterInput(World&) {}
  // Step 3, once per fixed step after the components' fixed steps: step the
  // simulation by `seconds` of scaled time, then deliver contacts.
  virtual void physicsStep(World&, float /*seconds*/) {}
  // Step 4: the object whose collider is under this world point, or null.
  virtual GameObject* pick(World&, Vec2 /*worldPoint*/) { return nullptr; }
  // Step 4: whether something this system shows at this screen point (a panel, a
  // control) stands in front of the world, so a press there reaches no object behind it.
  virtual bool covers(const World&, Vec2 /*screenPoint*/) const { return false; }
  // An object was given another parent (or none): what its subtree belongs to may have
  // changed. Objects are created at the root and then parented, so this comes for every
  // new child too, before it has components.
  virtual void parentChanged(World&, GameObject&) {}
  // Step 8 (skipped headless).
  virtual void draw(World&) {}
  // The world was paused or resumed (World::setPaused), inside a frame or between frames.
  virtual void pausedChanged(World&) {}
  // Around a scene load at the end of a frame.
  virtual void beforeSceneUnload(World&) {}
  virtual void afterSceneLoad(World&) {}
  // The world is being destroyed, its objects next: no frame and no scene load follow,
  // so a system may let what it holds for them go at once, with itself.
  virtual void beforeWorldTeardown(World&) {}
  // Order among systems for each hook: lower first.
  virtual int order() const { return 0; }
};

}  // namespace engine
