// Building UI objects from code, for the screens the collection lays out itself (the
// pause panel, the settings): a rect, a label filling its parent, a button with a label.
#pragma once

#include <functional>
#include <string>

#include "platform/core/world.h"

namespace engine::ui {

// A UI object laid out at `anchor` (also its pivot) of its parent, `position` pixels away.
GameObject* rect(World& world, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size);
// A label filling its parent.
GameObject* label(World& world, GameObject* parent, const std::string& text, float fontSize,
                  Color color = {1, 1, 1, 1});
// A rounded button with a centred label (its child "Label"); `act` runs on its click.
GameObject* button(World& world, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                   const std::string& text, float fontSize, Color color, std::function<void()> act);

}  // namespace engine::ui
