// UiSystem: delivers taps to buttons and sliders in step 1 of the frame, right after
// input is sampled. It never consumes the pointer: the game still sees the press.
// Every finger works the controls on its own, in the order its events happened: a
// button or slider pressed by a finger follows that finger until it lifts.
//
// A tap goes to the topmost UI object under the pointer that takes taps (a Button,
// a Slider, or a UIImage with raycastTarget), and from there to the nearest Button or
// Slider on it or its ancestors, so a label or icon inside a button presses the button
// and a panel over a button shields it. What takes taps also covers the world: a press
// on it reaches no object's onPress behind it (the game still sees the pointer).
//
// Inside a ScrollView a press that moves beyond the view's drag threshold becomes a drag
// of the view: the button it pressed lets go without a click. A press on a view still
// gliding from a flick only stops it. The mouse wheel scrolls the view under the mouse.
// Nothing inside a view is hit outside the view's area.
//
// A button sounds as it acts: a hold control (onPress bound) when a finger goes down on
// it, any other when its click completes, through the one sound hook the application
// sets; a button with "clickSound" false, or with nothing bound, stays quiet.
//
// Held keys work the controls that name them (Button::heldBy, Slider::arrowSpeed) where a
// finger could reach them while the game's time runs; such a control in reach tells the
// input that the arrows steer (InputState::steerWithArrows).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/refs.h"
#include "platform/core/world_system.h"
#include "platform/render/button.h"
#include "platform/render/scroll_view.h"
#include "platform/render/slider.h"

namespace engine {

class UiSystem : public WorldSystem {
 public:
  void afterInput(World& world) override;
  void beforeSceneUnload(World&) override;
  bool covers(const World& world, Vec2 screenPoint) const override { return topAt(world, screenPoint) != nullptr; }
  int order() const override { return -100; }

  // Active UI objects (carrying a UIRect) in draw order: hierarchy order, later on top.
  static std::vector<GameObject*> uiObjects(const World& world);
  // The topmost UI object that takes a tap at this screen point, or null.
  static GameObject* hitTest(const World& world, Vec2 screenPoint);
  // The same, from the live UI objects kept until they change (uiChanges()), so asking every
  // frame costs no walk over the whole scene.
  const std::vector<GameObject*>& shownUi(const World& world) const;
  GameObject* topAt(const World& world, Vec2 screenPoint) const;
  void parentChanged(World&, GameObject& o) override;
  // Called as a button acts (see above), before its handlers run.
  void setButtonSound(std::function<void(const Button&)> play) { buttonSound_ = std::move(play); }
  // Scroll offsets kept by name across scene loads (ScrollView::rememberAs).
  void remember(const std::string& name, float offset) { remembered_[name] = offset; }
  std::optional<float> remembered(const std::string& name) const {
    auto it = remembered_.find(name);
    return it == remembered_.end() ? std::nullopt : std::optional<float>(it->second);
  }

 private:
  struct Press {
    int finger;
    ComponentRef<Button> button;
    ComponentRef<Slider> slider;
  };
  // A finger down in a scroll view: a tap until it moves far enough, then a drag.
  struct ScrollPress {
    int finger;
    ComponentRef<ScrollView> view;
    Vec2 start;
    float lastY;
    float frameDy = 0;  // moved this frame
    bool dragging = false;
  };
  void letGoOfStale();
  void pressAt(World& world, int finger, Vec2 p);
  void moveTo(int finger, Vec2 p);
  void release(World& world, int finger, Vec2 p);
  void endScroll(int finger, float seconds);
  void wheel(World& world, const InputEvent& e);
  bool dragged(const Slider* s) const;
  void keysHold(World& world);
  // The live UI objects and the controls on them, as of uiChanges() == shownAt_.
  struct Shown {
    std::vector<GameObject*> objects;
    std::vector<Button*> buttons;
    std::vector<Slider*> sliders;
  };
  const Shown& shown(const World& world) const;
  void forgetShown() { shownAt_ = kNever; }
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  mutable Shown shown_;
  mutable std::uint64_t shownAt_ = kNever;
  std::vector<Press> presses_;
  std::vector<ScrollPress> scrolls_;
  std::function<void(const Button&)> buttonSound_;
  std::map<std::string, float> remembered_;
};

// Installs the UI system into the world (once; later calls do nothing).
void installUi(World& world);

}  // namespace engine
