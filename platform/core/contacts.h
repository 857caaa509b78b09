// What a contact callback is told about the other side of a contact.
#pragma once

#include "platform/core/math.h"

namespace engine {

class GameObject;
class Component;

// A 2D collision or trigger contact, seen from the receiving component.
struct Contact2D {
  GameObject* other = nullptr;          // the other collider's object
  Component* otherCollider = nullptr;   // the other collider component
  GameObject* otherBody = nullptr;      // object of the other collider's body (may equal other)
  Component* ownCollider = nullptr;     // the collider on our side
  Vec2 point;                           // world units; a contact point (collisions only)
  Vec2 normal;                          // from us toward the other side
  Vec2 relativeVelocity;                // world units per second
};

// A 3D collision or trigger contact, seen from the receiving component.
struct Contact3D {
  GameObject* other = nullptr;
  Component* otherCollider = nullptr;
  Component* ownCollider = nullptr;
  Vec3 point;
};

}  // namespace engine
