/*
 * Builds UI objects by adding components to fresh world objects: button starts from rect, adds its
 * look and click handler, then hangs a label under itself.
 */
#include "app/runtime/ui_build.h"

#include "platform/render/button.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"

namespace engine::ui {

// One value for anchor and pivot lines up the same point of both: {1, 1} at position {0, 0} puts
// the rect's {1, 1} corner on its parent's.
GameObject* rect(World& world, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* o = world.createObject(name, parent);
  auto* r = o->addComponent<UIRect>();
  r->anchor = r->pivot = anchor;
  r->position = position;
  r->size = size;
  return o;
}

GameObject* label(World& world, GameObject* parent, const std::string& text, float fontSize, Color color) {
  GameObject* o = world.createObject("Label", parent);
  o->addComponent<UIRect>()->stretch = true;
  auto* l = o->addComponent<TextLabel>();
  l->setText(text);
  l->fontSize = fontSize;
  l->color = color;
  return o;
}

GameObject* button(World& world, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                   const std::string& text, float fontSize, Color color, std::function<void()> act) {
  GameObject* o = rect(world, name, parent, anchor, position, size);
  auto* image = o->addComponent<UIImage>();
  image->shape = Shape::RoundedRect;
  image->color = color;
  o->addComponent<Button>()->addListener(std::move(act));
  // No colour is passed, so the text takes the header's default white, whatever the button's own
  // colour.
  label(world, o, text, fontSize);
  return o;
}

}  // namespace engine::ui
