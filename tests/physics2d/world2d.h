// Small 2D worlds for the physics tests: a World with 2D physics, helpers that build
// bodies and colliders in code, and a component that records the contacts it is told.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics2d/physics2d.h"

namespace engine::test {

// Records contact callbacks as "<kind> <other's name>"; an optional hook runs after each.
class ContactLog : public Component {
 public:
  std::vector<std::string> events;
  std::vector<Contact2D> contacts;
  std::function<void(const std::string&, const Contact2D&)> hook;

  void onCollisionEnter2D(const Contact2D& c) override { note("collisionEnter", c); }
  void onCollisionExit2D(const Contact2D& c) override { note("collisionExit", c); }
  void onTriggerEnter2D(const Contact2D& c) override { note("triggerEnter", c); }
  void onTriggerExit2D(const Contact2D& c) override { note("triggerExit", c); }

  int count(const std::string& kind) const {
    int n = 0;
    for (auto& e : events)
      if (e.rfind(kind + " ", 0) == 0) ++n;
    return n;
  }

 private:
  void note(const std::string& kind, const Contact2D& c) {
    events.push_back(kind + " " + (c.other ? c.other->name() : "?"));
    contacts.push_back(c);
    if (hook) hook(kind, c);
  }
};

class World2D : public ::testing::Test {
 protected:
  World2D() { installPhysics2D(world); }

  Physics2D& physics() { return *Physics2D::of(world); }

  // One frame of exactly one fixed step.
  void step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world.runFrame(Time::kFixedStep, false);
  }
  void seconds(float s) { step(static_cast<int>(s / Time::kFixedStep + 0.5f)); }

  GameObject* object(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
    GameObject* o = world.createObject(name, parent);
    o->setPosition({pos, 0});
    return o;
  }
  Rigidbody2D* body(GameObject* o, BodyType2D type = BodyType2D::Dynamic) {
    auto* rb = o->addComponent<Rigidbody2D>();
    rb->setBodyType(type);
    return rb;
  }
  BoxCollider2D* box(GameObject* o, Vec2 size = {1, 1}, bool trigger = false) {
    auto* c = o->addComponent<BoxCollider2D>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    return c;
  }
  CircleCollider2D* circle(GameObject* o, float radius = 0.5f, bool trigger = false) {
    auto* c = o->addComponent<CircleCollider2D>();
    c->setRadius(radius);
    c->setIsTrigger(trigger);
    return c;
  }
  // A static floor whose top surface is at y = top.
  GameObject* ground(float top = 0, float width = 40) {
    GameObject* g = object("Ground", {0, top - 0.5f});
    box(g, {width, 1});
    return g;
  }

  World world;
};

}  // namespace engine::test
