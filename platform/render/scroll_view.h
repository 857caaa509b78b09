// ScrollView: a UI area that shows part of a taller `content` (a child with a UIRect,
// laid out from the view's top) and moves it up and down. A finger (or the mouse) that
// goes down in the view and moves more than `dragThreshold` pixels drags the content and
// lets go of any button it pressed there, so a drag never clicks; a flick keeps the
// content gliding for a moment. The mouse wheel over the view scrolls it too. The view
// clips its descendants: nothing inside it is drawn or tapped outside its own rect.
// A view with a `rememberAs` name comes back where it was left when its scene loads
// again in the same run (the hub after a game).
// The UI system does the touching (see ui_system.h); this component keeps the offset.
#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/rect.h"

namespace engine {

class ScrollView : public Component {
 public:
  ObjectRef content;         // child UI object that scrolls; its UIRect's size.y is its height
  float dragThreshold = 12;  // pixels a press moves before it becomes a drag
  float wheelStep = 120;     // pixels per wheel notch
  float deceleration = 4;    // how fast a flick slows: its speed falls by e every 1/deceleration s
  std::string rememberAs;    // keeps the offset under this name for the next load of the scene

  // Pixels scrolled from the top, 0 ... maxOffset().
  float offset() const { return offset_; }
  // How far the content can scroll: its height beyond the view's (0 when it fits).
  float maxOffset() const;
  void scrollTo(float offset);  // clamped to 0 ... maxOffset()
  void scrollBy(float pixels) { scrollTo(offset_ + pixels); }
  // Scrolls the least that shows the whole of `descendant`'s rect (its top when it is
  // taller than the view). Does nothing for an object outside the content.
  void reveal(const GameObject& descendant);
  // The view's area on screen, where its content is seen.
  Rect viewport() const;
  bool dragging() const { return dragging_; }
  // Speed of a flick still gliding, pixels of offset a second; stop() ends the glide.
  float glideSpeed() const { return velocity_; }
  void stop() { velocity_ = 0; }

  void onStart() override;
  void onUpdate() override;

 private:
  friend class UiSystem;
  void beginDrag() {
    dragging_ = true;
    velocity_ = still_ = 0;
  }
  // The finger moved the content by `dy` screen pixels (down is +).
  void drag(float dy) { scrollBy(-dy); }
  // It moved `dy` pixels in the last `seconds`: what a flick at the end would carry on at.
  void noteSpeed(float dy, float seconds);
  void endDrag();
  void place();

  float base_ = 0;  // the content's position.y before the first scroll
  bool placed_ = false;
  float offset_ = 0;
  float velocity_ = 0;
  float still_ = 0;  // seconds the dragging finger has not moved
  bool dragging_ = false;
};

// The area an object may be drawn and tapped in: its scroll views' viewports, one inside
// another; none when no scroll view holds it.
std::optional<Rect> clipAreaOf(const GameObject& object);

}  // namespace engine
