// UIRect: screen-space layout of a UI object, in pixels of the 720 × 1280 screen
// (origin top left, y down). Objects carrying one are UI: drawn over the world in
// hierarchy order (later objects on top) and hit-tested in the reverse order.
//
// The rect sits in its parent rect (the nearest ancestor's UIRect, else the screen):
// the point `anchor` (0..1 of the parent) plus `position` pixels is where the rect's
// own `pivot` (0..1 of its size) lands. With `stretch` the rect fills its parent.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/rect.h"

namespace engine {

// Counts every change to which UI objects are live, in any world: a UIRect, Button or
// Slider enabled, disabled or destroyed, or a UI object given another parent. A list of
// the UI objects stays true while the count stays (UiSystem::shownUi).
std::uint64_t uiChanges();
void noteUiChange();

class UIRect : public Component {
 public:
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};       // pixels from the anchor point, +y down
  Vec2 size{100, 100};   // pixels
  bool stretch = false;  // fill the parent rect; anchor, pivot, position and size ignored

  // Where the rect lies on screen now.
  Rect screenRect() const;
  // The rect this one is laid out in: the nearest ancestor's UIRect, else the full screen.
  Rect parentRect() const;

  void onEnable() override { noteUiChange(); }
  void onDisable() override { noteUiChange(); }
  void onDestroy() override { noteUiChange(); }
};

}  // namespace engine
