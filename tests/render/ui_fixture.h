// Helpers for UI tests: objects with rects, buttons and a handler probe, and taps.
#pragma once

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/data/registry.h"
#include "platform/render/button.h"
#include "platform/render/slider.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"
#include "platform/render/ui_system.h"

namespace engine::test {

// Records the handler calls bound to it.
class HandlerProbe : public Component {
 public:
  std::vector<std::string> calls;
  void Clicked() { calls.push_back("Clicked"); }
  void Named(const std::string& a) { calls.push_back("Named:" + a); }
  void Pressed(const std::string& a) { calls.push_back("Pressed:" + a); }
  void Released(const std::string& a) { calls.push_back("Released:" + a); }
};

// A binding to HandlerProbe::Clicked on `target`, as a scene would make it.
inline HandlerBinding bindClicked(GameObject* target) {
  HandlerBinding b;
  b.target = ObjectRef(target);
  b.componentClass = "HandlerProbe";
  b.handler = "Clicked";
  b.componentType = typeid(HandlerProbe);
  b.call = [](Component& c, const std::string&) { static_cast<HandlerProbe&>(c).Clicked(); };
  return b;
}

inline UIRect* addRect(GameObject* o, Vec2 position, Vec2 size, Vec2 anchor = {0, 0},
                       Vec2 pivot = {0, 0}) {
  auto* r = o->addComponent<UIRect>();
  r->anchor = anchor;
  r->pivot = pivot;
  r->position = position;
  r->size = size;
  return r;
}

// A button with a background whose rect's top-left corner is at `topLeft`.
inline Button* addButton(World& w, const std::string& name, Vec2 topLeft, Vec2 size,
                         GameObject* parent = nullptr) {
  GameObject* o = w.createObject(name, parent);
  addRect(o, topLeft, size);
  o->addComponent<UIImage>();
  return o->addComponent<Button>();
}

inline void press(World& w, Vec2 p, int finger = 0) {
  w.input().queue({InputEvent::Kind::PointerDown, p, {}, finger});
}
inline void move(World& w, Vec2 p, int finger = 0) {
  w.input().queue({InputEvent::Kind::PointerMove, p, {}, finger});
}
inline void lift(World& w, Vec2 p, int finger = 0) {
  w.input().queue({InputEvent::Kind::PointerMove, p, {}, finger});
  w.input().queue({InputEvent::Kind::PointerUp, p, {}, finger});
}
inline void frame(World& w) { w.runFrame(1.0f / 60, false); }
// Press and release at one point within one frame, as a scripted tap does.
inline void tap(World& w, Vec2 p) {
  press(w, p);
  lift(w, p);
  frame(w);
}

}  // namespace engine::test
